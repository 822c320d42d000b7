/*
 * Pictures a range of lessons by running this same program once for each as a child process, then
 * pastes the results into one sheet. Worker threads take lesson indices from a shared counter, and
 * each result goes into its own slot of a vector sized beforehand, so no lock is needed. Once the
 * workers have been joined, the calling thread lays out the sheet alone. A lesson that fails
 * leaves its slot empty, which later becomes a grey pair and a false result.
 */
#include "playtest/ContactSheet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FileIo.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Picture.h"

namespace kerbside {
namespace {

/// Pixels of a thumbnail; each is drawn at twice the size and averaged down, for smooth edges.
constexpr int CellWidth = 288, CellHeight = 162, Supersample = 2;
constexpr int LessonsAcross = 5;
constexpr int Gap = 6;  ///< pixels of white between lessons
/// The number over each pair: 3 x 5 blocks a digit, this many pixels a block.
constexpr int DigitBlock = 4;

/// Rows of a 3 x 5 digit, top first, the high bit on the left.
constexpr std::array<std::array<uint8_t, 5>, 10> Digits{{{7, 5, 5, 5, 7},
                                                         {2, 6, 2, 2, 7},
                                                         {7, 1, 7, 4, 7},
                                                         {7, 1, 3, 1, 7},
                                                         {5, 5, 7, 1, 1},
                                                         {7, 4, 7, 1, 7},
                                                         {7, 4, 7, 5, 7},
                                                         {7, 1, 1, 2, 2},
                                                         {7, 5, 7, 5, 7},
                                                         {7, 5, 7, 1, 7}}};

// If the link cannot be read, the bare name is left for the shell to find on its path.
std::string ThisProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "playtest" : self.string();
}

Picture Shrunk(const Picture& big) {
    // The division drops an odd last row or column of the big picture.
    Picture small = Picture::Filled(big.width / Supersample, big.height / Supersample, Colors::Black);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int c = 0; c < Picture::Channels; ++c) {
                // Four bytes add up to as much as 1020, more than a byte holds. The mean is cut
                // down, not rounded: 10, 20, 30 and 41 give 25.
                int sum = 0;
                for (int dy = 0; dy < Supersample; ++dy)
                    for (int dx = 0; dx < Supersample; ++dx)
                        sum +=
                            big.pixels[((y * Supersample + dy) * big.width + x * Supersample + dx) * Picture::Channels +
                                       c];
                small.pixels[(y * small.width + x) * Picture::Channels + c] =
                    static_cast<uint8_t>(sum / (Supersample * Supersample));
            }
    return small;
}

// Copies row by row, cutting off what would pass the right or bottom edge of the sheet. Nothing
// guards the other two sides, so left and top must not be negative.
void Paste(Picture& sheet, const Picture& cell, int left, int top) {
    for (int y = 0; y < std::min(cell.height, sheet.height - top); ++y)
        std::copy_n(cell.pixels.begin() + y * cell.width * Picture::Channels,
                    std::min(cell.width, sheet.width - left) * Picture::Channels,
                    sheet.pixels.begin() + ((top + y) * sheet.width + left) * Picture::Channels);
}

void Block(Picture& sheet, int left, int top, int width, int height, Color color) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) sheet.Set(x, y, color);
}

/// The lesson's number in white on a dark tab, over the top left of its start.
void Number(Picture& sheet, int number, int left, int top) {
    const std::string digits = std::to_string(number);
    // A digit takes four blocks, three of figure and one of space, and one more block leads: "12"
    // is 36 pixels wide. The height of seven blocks is five rows with a block of margin above and
    // below.
    const int width = static_cast<int>(digits.size()) * 4 * DigitBlock + DigitBlock;
    Block(sheet, left, top, width, 7 * DigitBlock, Color{0.1f, 0.12f, 0.16f, 1});
    for (size_t k = 0; k < digits.size(); ++k) {
        // The character picks the table row directly, so the number must not be negative: a minus
        // sign has no entry.
        const auto& rows = Digits[static_cast<size_t>(digits[k] - '0')];
        // Column 0 tests the bit worth 4, column 2 the bit worth 1. The second row of the digit 1
        // is 6, which lights the left and middle blocks.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (rows[static_cast<size_t>(row)] & (4 >> column))
                    Block(sheet, left + DigitBlock + (static_cast<int>(k) * 4 + column) * DigitBlock,
                          top + DigitBlock * (row + 1), DigitBlock, DigitBlock, Colors::White);
    }
}

/// Starts the lesson in a process of its own and pictures it; none when it could not.
std::optional<std::pair<Picture, Picture>> Picture2(const std::string& program, uint64_t seed, int lesson,
                                                    const std::filesystem::path& folder) {
    // The lesson number in the names keeps workers that share the folder from overwriting each
    // other's pictures.
    const std::string start = (folder / fmt::format("{}-start.png", lesson)).string();
    const std::string last = (folder / fmt::format("{}-last.png", lesson)).string();
    // The shell's printf turns the \n marks into line ends and feeds the four commands to the
    // child's standard input. The child draws at 576x324, twice the thumbnail, and its errors join
    // its output in the pipe.
    const std::string command = fmt::format(
        "printf 'lesson {}\\nwait 1\\nframe start {}\\nframe last {}\\n' | '{}' --seed {} --size {}x{} 2>&1", lesson,
        start, last, program, seed, CellWidth * Supersample, CellHeight * Supersample);
    FILE* child = popen(command.c_str(), "r");
    if (!child) return std::nullopt;
    // The output is read to its end before the child is waited for, since a child facing a full
    // pipe would stall. It is passed on to stderr with the lesson's number, as several children
    // may be talking at once.
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, child)) fmt::print(stderr, "lesson {}: {}", lesson, buffer);
    // A pipeline's status is that of its last command, here the program and not printf.
    if (pclose(child) != 0) return std::nullopt;
    const auto read = [](const std::string& path) -> std::optional<Picture> {
        const Result<std::string> bytes = ReadFile(path);
        if (!bytes) return std::nullopt;
        Result<Picture> picture = Picture::Decode(*bytes);
        if (!picture) return std::nullopt;
        return Shrunk(*picture);
    };
    // One picture without the other counts as a failure of the whole lesson.
    std::optional<Picture> first = read(start), second = read(last);
    if (!first || !second) return std::nullopt;
    return std::pair{std::move(*first), std::move(*second)};
}

}  // namespace

bool DrawContactSheet(const LessonRunOptions& options, const std::string& file) {
    const std::string program = ThisProgram();
    // Both ends are included. The range must hold at least one lesson, as the vector's size and
    // the clamp below depend on it.
    const int count = options.last - options.first + 1;
    const TemporaryFolder folder;
    std::vector<std::optional<std::pair<Picture, Picture>>> pictures(static_cast<size_t>(count));
    std::atomic<int> next = 0;
    const auto work = [&] {
        // Taking the index and moving the counter on is one atomic step, so no two workers get the
        // same lesson. Each worker stops at the first index past the end.
        for (int i = next++; i < count; i = next++)
            pictures[static_cast<size_t>(i)] = Picture2(program, options.seed, options.first + i, folder.Path());
    };
    // Without a job count the number of hardware threads is used, which may be reported as 0 and
    // is then raised to 1. More workers than lessons would idle: 4 lessons on 16 threads get 4.
    const int workers =
        std::clamp(options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1, count);
    {
        // The threads join as the pool goes out of scope, so the slots are complete before the
        // sheet reads them.
        std::vector<std::jthread> pool;
        for (int i = 0; i < workers; ++i) pool.emplace_back(work);
    }

    const int across = std::min(LessonsAcross, count);
    // Rounds up, so that a part-filled row gets its place: 7 lessons make 2 rows of 5.
    const int rows = (count + across - 1) / across;
    const int pairWidth = 2 * CellWidth + Gap, rowHeight = CellHeight + Gap;
    // The gap after the last column and row is taken off again: 7 lessons give 5 * 582 - 6 = 2904
    // by 2 * 168 - 6 = 330 pixels.
    Picture sheet = Picture::Filled(across * pairWidth - Gap, rows * rowHeight - Gap, Colors::White);
    bool all = true;
    for (int i = 0; i < count; ++i) {
        // The seventh lesson, i = 6, lands in column 1 of row 1, at 582, 168.
        const int left = (i % across) * pairWidth, top = (i / across) * rowHeight;
        const auto& pair = pictures[static_cast<size_t>(i)];
        if (pair) {
            Paste(sheet, pair->first, left, top);
            Paste(sheet, pair->second, left + CellWidth, top);
        } else {
            Block(sheet, left, top, 2 * CellWidth, CellHeight, Color{0.6f, 0.6f, 0.6f, 1});
            all = false;
        }
        // Drawn after the pair, or the pictures would cover it; grey pairs are numbered too.
        Number(sheet, options.first + i, left, top);
    }
    // A sheet that cannot be written gives false just as a failed lesson does; the message on
    // stderr tells the two apart.
    if (const Status written = WriteFile(file, sheet.EncodePng()); !written) {
        fmt::print(stderr, "playtest: {}\n", written.Error());
        return false;
    }
    return all;
}

}  // namespace kerbside
