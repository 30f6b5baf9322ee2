// zorelad-start.exe: starts Zorelad on Windows in a folder that holds its content, since the
// program reads its seven files by bare name from the folder it is started in. Each file
// is taken, by itself, from the first of three places that has it: the teacher's own copy
// (%APPDATA%\Zorelad), the school's folder (%ProgramData%\Zorelad), the installed folder.
// Pupils may not make links, so the files are copied into a private folder under the
// user's temporary folder, which goes when the program ends.
//   zorelad-start.exe [arguments]   start the program, handing it the arguments
//   zorelad-start.exe --own-copy    add to the own copy every file it lacks and open it
#include "common/messages.h"
#include "launcher/content_places.h"
#include "launcher/windows_places.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <windows.h>
#include <shellapi.h>

namespace {

namespace fs = std::filesystem;

std::wstring wide(std::string_view utf8)
{
    std::wstring text(static_cast<std::size_t>(utf8.size()), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return text;
}

std::string systemText(DWORD error)
{
    return std::system_category().message(static_cast<int>(error));
}

// The launcher runs before any language is chosen and has no translations: its two
// messages are in Ukrainian, as the program's own words are with none installed.
std::string quoted(std::string_view name) { return std::string("\"").append(name).append("\""); }

// The own copy of the tests and pages could not be made or completed in `folder`.
std::string ownCopyFailedMessage(std::string_view folder, std::string_view reason)
{
    return "Не вдалося зробити власну копію тестів і сторінок у теці " + quoted(folder) + ": " + std::string(reason);
}

// The program could not be started from `program`.
std::string programNotStartedMessage(std::string_view program, std::string_view reason)
{
    return "Не вдалося запустити програму " + quoted(program) + ": " + std::string(reason);
}

void tell(const std::string& message)
{
    MessageBoxW(nullptr, wide(message).c_str(), wide(zl::kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

fs::path programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return fs::path(path).parent_path();
}

int ownCopy(const zl::ContentPlaces& places)
{
    if (places.own.empty()) {
        tell(ownCopyFailedMessage("%APPDATA%\\Zorelad", "немає теки даних користувача"));
        return 1;
    }
    try {
        (void)zl::completeOwnCopy(places);
    } catch (const fs::filesystem_error& e) {
        tell(ownCopyFailedMessage(zl::pathText(places.own), e.code().message()));
        return 1;
    }
    ShellExecuteW(nullptr, L"open", places.own.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return 0;
}

// Whether the process with this id still runs.
bool running(DWORD id)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) return false;
    DWORD code = 0;
    const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}

// The private folders are named after the launcher's process, which waits for the program
// and then removes its own; one whose launcher is gone was left over and goes here.
void removeLeftovers(const fs::path& base)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.rfind(L"zorelad-", 0) != 0 || !entry.is_directory(error)) continue;
        const std::wstring digits = name.substr(8);
        if (digits.empty() || digits.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
        if (!running(static_cast<DWORD>(std::stoul(digits)))) fs::remove_all(entry.path(), error);
    }
}

// The launcher's command line after its own name, exactly as it was given.
std::wstring argumentsGiven()
{
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    while (*line != L'\0' && (quoted || (*line != L' ' && *line != L'\t'))) {
        if (*line == L'"') quoted = !quoted;
        ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

int startProgram(const fs::path& folder, const zl::ContentPlaces& places)
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    fs::path workFolder;
    if (!error) {
        removeLeftovers(base);
        workFolder = base / (L"zorelad-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(workFolder, error);
        if (fs::create_directory(workFolder, error)) {
            zl::copyContent(zl::findContent(places), workFolder);
        } else {
            workFolder.clear();
        }
    }
    // Nowhere to make the folder: the installed content as it is.
    const fs::path startIn = workFolder.empty() ? places.installed : workFolder;

    const fs::path program = folder / L"zorelad.exe";
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring arguments = argumentsGiven();
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    DWORD exitCode = 1;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       startIn.c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        WaitForSingleObject(started.hProcess, INFINITE);
        GetExitCodeProcess(started.hProcess, &exitCode);
        CloseHandle(started.hProcess);
    } else {
        tell(programNotStartedMessage(zl::pathText(program), systemText(GetLastError())));
    }
    if (!workFolder.empty()) fs::remove_all(workFolder, error);
    return static_cast<int>(exitCode);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const fs::path folder = programFolder();
    const zl::ContentPlaces places = zl::windowsContentPlaces(folder);
    if (argc > 1 && std::wstring_view(argv[1]) == L"--own-copy") return ownCopy(places);
    return startProgram(folder, places);
}
