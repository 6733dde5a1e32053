/*
 * Sets Main's starting state and ties its member functions to the ticker and to clip listeners;
 * the name given when adding is the key for removing.
 */
#include "game/main.h"

namespace vx {

Main::Main(Platform& p) : platform(p), self(Clip::container("Main")) {
    omgeving = ENV_ANDROID;
    backstatus = 0;
    vmrxshared = &platform.store.open("vmrxo");
}

// Runs before self and the inherited state are destroyed, so both models let go first.
Main::~Main() {
    bal.unbind();
    targetBal.unbind();
}

void Main::installTick(const std::string& name, void (Main::*fn)()) {
    platform.ticker.add(name, [this, fn] { (this->*fn)(); });
}

void Main::removeTick(const std::string& name) { platform.ticker.remove(name); }

void Main::wire(Clip& c, const std::string& name, void (Main::*fn)(TouchEvent&), TouchKind kind) {
    c.addListener(kind, name, [this, fn](TouchEvent& e) { (this->*fn)(e); });
}

void Main::unwire(Clip& c, const std::string& name, TouchKind kind) {
    c.removeListener(kind, name);
}

}  // namespace vx
