#include "platform/services.h"

namespace vx {

// PCG32 (XSH RR), the same numbers on every platform for the same seed.
Random::Random(uint64_t s, uint64_t stream) { seed(s, stream); }

void Random::seed(uint64_t s, uint64_t stream) {
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    next32();
    state_ += s;
    next32();
}

uint32_t Random::next32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Random::random() {
    // 32 random bits over 2^32: always below 1.
    return next32() * (1.0 / 4294967296.0);
}

}  // namespace vx
