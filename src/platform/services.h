#pragma once
// The rest of what the game asks of its device: the browser, the display's services, the
// application's events, and random numbers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vx {

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void openUrl(const std::string& url) = 0;  // failures are ignored
};

class DisplayServices {
  public:
    virtual ~DisplayServices() = default;
    virtual bool available() const = 0;  // the application display service exists
    virtual void setImmersive() = 0;     // full screen, content under the cut-out
    virtual int fullScreenWidth() const = 0;
    virtual int fullScreenHeight() const = 0;
    virtual int metricsWidth() const = 0;  // display metrics (when available)
    virtual int metricsHeight() const = 0;
    virtual std::optional<int> topCutout() const = 0;  // nullopt: the query failed
};

// The application's events; the game subscribes, the platform delivers.
class AppEvents {
  public:
    std::function<void()> onActivate, onDeactivate;
    // Returns true when the game swallowed the key (the platform then does nothing more).
    std::function<bool()> onBackKey;
    bool exitRequested = false;
    void exit() { exitRequested = true; }
};

// PCG32: the same seed gives the same numbers on every platform.
class Random {
  public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);
    void seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    uint32_t next32();
    double random();  // uniform in [0, 1)

  private:
    uint64_t state_ = 0, inc_ = 1;
};

}  // namespace vx
