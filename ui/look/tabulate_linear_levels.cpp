// Writes the linear light of each level of an 8-bit channel as the elements of a C++ array, for
// the contrast measure to look up. Each is worked out from the level as QColor keeps it, just as
// the measure works out any other channel.
// Usage: tabulate_linear_levels FILE

#include "LinearLight.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Usage: tabulate_linear_levels FILE\n", stderr);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// The linear light of each 8-bit level, made by tabulate_linear_levels.\n", file);
    for (int level = 0; level < EightBitLevels; ++level) {
        // Hexadecimal, so that the value is written and read back exactly.
        std::fprintf(file, "%a,\n", LinearLight((level * EightBitLevelStep) / FullChannel));
    }
    return std::fclose(file) == 0 ? 0 : 1;
}
