/*
 * Finds the content files among three places, the own, the school's and the installed one, and
 * copies them. findContent picks a source for each name, and copyContent puts those sources into a
 * folder, replacing what is there and passing over failures. completeOwnCopy instead fills the
 * gaps in the own place, never replaces a file, and throws when a copy fails.
 */
#include "launcher/content_places.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zl {

namespace fs = std::filesystem;

namespace {

bool holds(const fs::path& place, std::string_view name)
{
    // Joined to an empty place, the name alone would be looked up in the working directory.
    if (place.empty()) return false;
    std::error_code error;
    return fs::is_regular_file(place / fs::path(name), error);
}

// The order of the places is their priority. The result is an empty path when none holds the file.
fs::path firstHolding(std::initializer_list<const fs::path*> places, std::string_view name)
{
    for (const fs::path* place : places) {
        if (holds(*place, name)) return *place / fs::path(name);
    }
    return {};
}

// Moves `from` to `to` unless `to` exists, in one step: false when it does.
bool moveUnlessThere(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), 0)) return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) return false;
    throw fs::filesystem_error("move", from, to, std::error_code(static_cast<int>(GetLastError()), std::system_category()));
#else
    std::error_code error;
    // A POSIX rename would silently replace `to`, while a link fails if the name is taken. Stopped
    // before the remove, it leaves a whole target and a spare name.
    fs::create_hard_link(from, to, error);
    if (error == std::errc::file_exists) return false;
    if (error) throw fs::filesystem_error("link", from, to, error);
    fs::remove(from);
    return true;
#endif
}

} // namespace

std::vector<ContentFile> findContent(const ContentPlaces& places)
{
    std::vector<ContentFile> files;
    for (const std::string_view name : kContentFiles) {
        files.push_back({name, firstHolding({&places.own, &places.school, &places.installed}, name)});
    }
    return files;
}

void copyContent(const std::vector<ContentFile>& files, const fs::path& folder)
{
    for (const ContentFile& file : files) {
        if (file.source.empty()) continue;
        std::error_code error;
        fs::copy_file(file.source, folder / fs::path(file.name), fs::copy_options::overwrite_existing, error);
        // Also removes an older file of that name. Passing `error` again keeps a failed removal
        // from throwing.
        if (error) fs::remove(folder / fs::path(file.name), error);
    }
}

std::vector<std::string_view> completeOwnCopy(const ContentPlaces& places)
{
    std::vector<std::string_view> added;
    fs::create_directories(places.own);
    for (const std::string_view name : kContentFiles) {
        const fs::path target = places.own / fs::path(name);
        // A copy that was stopped half way left this; the file itself never is half written.
        const fs::path part = places.own / fs::path("." + std::string(name) + ".part");
        // Needed first: copy_file below refuses a target that exists.
        fs::remove(part);
        std::error_code error;
        // symlink_status does not follow links, so even a dangling link counts as present and is
        // left alone.
        if (fs::exists(fs::symlink_status(target, error))) continue;
        const fs::path source = firstHolding({&places.school, &places.installed}, name);
        if (source.empty()) continue;
        fs::copy_file(source, part);
        // copy_file can carry over a read-only mode, which would leave the own copy uneditable.
        fs::permissions(part, fs::perms::owner_write, fs::perm_options::add);
        if (moveUnlessThere(part, target)) {
            added.push_back(name);
        } else {
            fs::remove(part);   // it appeared meanwhile, and stays as it is
        }
    }
    return added;
}

} // namespace zl
