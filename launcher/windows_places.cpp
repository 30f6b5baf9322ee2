#include "launcher/windows_places.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace zl {

namespace {

// The known folder, or nothing when the system has none for this account.
std::filesystem::path knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::filesystem::path zoreladIn(const std::filesystem::path& folder)
{
    return folder.empty() ? folder : folder / L"Zorelad";
}

} // namespace

ContentPlaces windowsContentPlaces(const std::filesystem::path& programFolder)
{
    return {zoreladIn(knownFolder(FOLDERID_RoamingAppData)), zoreladIn(knownFolder(FOLDERID_ProgramData)),
            programFolder};
}

} // namespace zl
