#pragma once

// Hands out a fuzzer input from the front. Once the bytes run out every read gives 0 or an empty
// text, so any input, however it ends, reads as a complete sequence of actions.

#include <cstddef>
#include <cstdint>
#include <string_view>

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size)
    {
    }

    [[nodiscard]] bool atEnd() const { return rest_.empty(); }

    std::uint8_t byte()
    {
        if (rest_.empty()) {
            return 0;
        }
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    // One signed byte reaches past both ends of every table the rules index.
    int signedByte() { return static_cast<std::int8_t>(byte()); }

    // Two bytes, least significant first.
    std::size_t length()
    {
        const std::size_t low = byte();
        const std::size_t high = byte();
        return low | high << 8U;
    }

    // Up to count bytes, fewer when the input ends first.
    std::string_view bytes(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view rest_;
};
