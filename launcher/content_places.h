#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zl {

// The seven files that the program reads by bare name from the folder it is started in.
inline constexpr std::array<std::string_view, 7> kContentFiles = {
    "language.mod", "1.murv", "2.murv", "3.murv", "cil.jpg", "conus.jpg", "circle.jpg",
};

// Where the content files may lie, in the order they are looked up: a teacher's own copy,
// then the school's shared folder (every account uses it and no upgrade touches it), then
// the installed folder. A place may be empty (unknown) or not exist.
struct ContentPlaces {
    std::filesystem::path own;
    std::filesystem::path school;
    std::filesystem::path installed;
};

struct ContentFile {
    std::string_view name;
    std::filesystem::path source;   // empty when no place has the file
};

// Each content file from the first place that holds it as a regular file.
[[nodiscard]] std::vector<ContentFile> findContent(const ContentPlaces& places);

// Copies each file found into `folder`, which exists; a file that cannot be copied is
// left out, as if no place had it, and the program reports it missing in its own words.
void copyContent(const std::vector<ContentFile>& files, const std::filesystem::path& folder);

// Adds to the own copy (made if missing) every content file it lacks, taken from the
// school's or the installed folder, and returns the names added. A file already there is
// never changed; each new one appears whole, by a rename. Throws std::filesystem's error
// when the own copy cannot be made or written.
std::vector<std::string_view> completeOwnCopy(const ContentPlaces& places);

} // namespace zl
