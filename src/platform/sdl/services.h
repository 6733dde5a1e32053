#pragma once
// The desktop's display services and browser.

#include <optional>
#include <string>

#include "platform/services.h"

namespace vx::sdl {

// The stage is the display: its size is fixed for the run. A desktop has no cut-out; `--cutout`
// pretends one, so the edge margin can be seen and tested.
class SdlDisplayServices : public DisplayServices {
  public:
    SdlDisplayServices(int width, int height, int cutout)
        : w_(width), h_(height), cutout_(cutout) {}
    bool available() const override { return true; }
    void setImmersive() override {}  // the window is already as full as it will get
    int fullScreenWidth() const override { return w_; }
    int fullScreenHeight() const override { return h_; }
    int metricsWidth() const override { return w_; }
    int metricsHeight() const override { return h_; }
    std::optional<int> topCutout() const override { return cutout_; }

  private:
    int w_, h_, cutout_;
};

// Opens addresses in the desktop's browser; a failure is told in one line on stderr and the
// game plays on.
class SdlBrowser : public Browser {
  public:
    void openUrl(const std::string& url) override;
};

// Headless runs open nothing; they note what would have opened.
class QuietBrowser : public Browser {
  public:
    void openUrl(const std::string& url) override { last = url; }
    std::string last;
};

}  // namespace vx::sdl
