// Reads Windows' own view of the program's windows for the desktop test, which drives
// them from outside under Wine (a virtual desktop's windows are no X windows):
//   window_probe wait TITLE SECONDS   waits until a visible top-level window has exactly
//                                     this title; prints its client area "x y width height"
//                                     in screen coordinates; exit 1 when none appears
//   window_probe untitled PROGRAM SECONDS
//                                     the same for a window with no title, or a blank one,
//                                     of the program PROGRAM (such as zorelad.exe)
//   window_probe gone TITLE SECONDS   waits until no visible window has this title
//   window_probe close TITLE          asks the window with this title to close, as its
//                                     close box does
//   window_probe list                 prints the program and the title of every visible
//                                     top-level window
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    const wchar_t* program;   // nullptr: any program
    HWND found;
};

// The file name of the program that made the window.
std::wstring programOf(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) return {};
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    std::wstring name;
    if (QueryFullProcessImageNameW(process, 0, path, &size)) name = path;
    CloseHandle(process);
    const auto slash = name.find_last_of(L"\\/");
    return slash == std::wstring::npos ? name : name.substr(slash + 1);
}

BOOL CALLBACK matchTitle(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[512];
    GetWindowTextW(window, text, 512);
    // Qt gives a window without a title a blank one.
    const bool blank = std::wcsspn(text, L" ") == std::wcslen(text);
    if (*search->title == L'\0' ? !blank : std::wcscmp(text, search->title) != 0) return TRUE;
    if (search->program != nullptr && _wcsicmp(programOf(window).c_str(), search->program) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

HWND findWindow(const wchar_t* title, const wchar_t* program = nullptr)
{
    Search search{title, program, nullptr};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND waitFor(const wchar_t* title, double seconds, bool present, const wchar_t* program = nullptr)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        HWND window = findWindow(title, program);
        if ((window != nullptr) == present || GetTickCount64() > end) return window;
        Sleep(100);
    }
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[512];
    GetWindowTextW(window, text, 512);
    std::wprintf(L"%ls: \"%ls\"\n", programOf(window).c_str(), text);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 2 && std::wstring(argv[1]) == L"list") {
        EnumWindows(printWindow, 0);
        return 0;
    }
    if (argc < 3) {
        std::fputs("usage: window_probe list | wait|untitled|gone|close TITLE|PROGRAM [SECONDS]\n", stderr);
        return 2;
    }
    const std::wstring command = argv[1];
    const double seconds = argc > 3 ? std::wcstod(argv[3], nullptr) : 0;
    if (command == L"wait" || command == L"untitled") {
        HWND window = command == L"wait" ? waitFor(argv[2], seconds, true) : waitFor(L"", seconds, true, argv[2]);
        if (window == nullptr) return 1;
        RECT client{};
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
        return 0;
    }
    if (command == L"gone") return waitFor(argv[2], seconds, false) == nullptr ? 0 : 1;
    if (command == L"close") {
        HWND window = findWindow(argv[2]);
        if (window == nullptr) return 1;
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    return 2;
}
