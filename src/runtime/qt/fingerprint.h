#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace qf {

/// A 64-bit hash of everything that decides how something looks.
class Fingerprint {
public:
    Fingerprint& addText(std::string_view text) {
        value_ = (value_ ^ std::hash<std::string_view>{}(text)) * 0x9E3779B97F4A7C15;
        value_ ^= value_ >> 32;
        return *this;
    }

    /// For numbers, and for structs of them that have no padding.
    template <class T>
    Fingerprint& add(const T& plain) {
        static_assert(std::is_trivially_copyable_v<T>);
        return addText({reinterpret_cast<const char*>(&plain), sizeof plain});
    }

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0;
};

}  // namespace qf
