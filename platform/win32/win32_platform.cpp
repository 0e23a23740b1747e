// The program, the user and the shell: command line, program folder, message
// boxes, the Windows API pass-throughs and starting programs. The program's
// folder and the paths handed to the shell are UTF-8 (a folder of any name
// can hold the program); texts on screen are in the ANSI code page.

#include "win32_platform.h"

#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "win32_form.h"
#include "win32_unicode.h"

namespace porthaven {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::wstring ModulePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string ArgumentsOfCommandLine(std::string_view commandLine) {
  std::size_t at = 0;
  while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
  if (at < commandLine.size() && commandLine[at] == '"') {
    const std::size_t closing = commandLine.find('"', at + 1);
    at = closing == std::string_view::npos ? commandLine.size() : closing + 1;
  } else {
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
  }
  while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
  return std::string(commandLine.substr(at));
}

Win32Platform::Win32Platform(LCID locale) : locale_(locale) {
  random_.Reseed(SecondsSinceMidnight());
}

Win32Platform::~Win32Platform() {
  while (!forms_.empty()) forms_.back()->Unload();  // each leaves forms_
  unloaded_.clear();
}

std::string Win32Platform::CommandLine() {
  const char* line = GetCommandLineA();
  return ArgumentsOfCommandLine(line ? line : "");
}

std::string Win32Platform::ProgramDirectory() {
  const std::wstring path = ModulePath();
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::string() : Utf8Of(path.substr(0, slash));
}

// The title of the program's message boxes, which show ANSI text.
std::string Win32Platform::ProgramTitle() {
  const std::wstring path = ModulePath();
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return AnsiOf(name);
}

void Win32Platform::LowerPriority() {
  // Refused, the program runs on at normal priority, which no user sees.
  SetPriorityClass(GetCurrentProcess(), BELOW_NORMAL_PRIORITY_CLASS);
}

void Win32Platform::Pause(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

void Win32Platform::EndProgram() { ExitProcess(0); }

int Win32Platform::ShowMessage(const std::string& text, const std::string& title, int style) {
  // The box comes up in front. With a window of the program active it is that
  // window's modal box; before any window exists (or with none active) it
  // stands alone and holds up the program's other windows.
  HWND owner = GetActiveWindow();
  UINT flags = static_cast<UINT>(style) | MB_SETFOREGROUND;
  if (!owner) flags |= MB_TASKMODAL | MB_TOPMOST;
  return ::MessageBoxA(owner, text.c_str(), title.c_str(), flags);
}

WindowHandle Win32Platform::FindTopLevelWindow(const std::string& caption) {
  return reinterpret_cast<WindowHandle>(::FindWindowA(nullptr, caption.c_str()));
}

void Win32Platform::ShowPointer(bool show) { ::ShowCursor(show ? TRUE : FALSE); }

void Win32Platform::OpenInShell(WindowHandle owner, const std::string& operation,
                                const std::string& file, const std::string& parameters,
                                const std::string& directory, int showCommand) {
  const std::wstring wideParameters = WideOf(parameters, CP_UTF8);
  const std::wstring wideDirectory = WideOf(directory, CP_UTF8);
  ::ShellExecuteW(reinterpret_cast<HWND>(owner), WideOf(operation, CP_UTF8).c_str(),
                  WideOf(file, CP_UTF8).c_str(),
                  wideParameters.empty() ? nullptr : wideParameters.c_str(),
                  wideDirectory.empty() ? nullptr : wideDirectory.c_str(), showCommand);
}

unsigned Win32Platform::ReadWindowsDirectory(char* buffer, unsigned size) {
  return ::GetWindowsDirectoryA(buffer, size);
}

long Win32Platform::StartProgram(const std::string& path, int windowStyle) {
  // Only the file the path names is ever started. Given as a bare command
  // line, a path with blanks lets Windows try each blank-separated start of
  // it as a program (C:\Trap.exe for C:\Trap Folder\saver\setup.exe): a
  // missing file would start some other program instead of failing.
  const std::wstring program = WidePath(path, "StartProgram");
  const DWORD attributes = GetFileAttributesW(program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    RaiseError(kFileNotFound, "StartProgram");
  }
  std::wstring commandLine = L"\"" + program + L"\"";

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(windowStyle);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    RaiseError(kFileNotFound, "StartProgram");
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<long>(process.dwProcessId);
}

void Win32Platform::ReportEscaped(std::exception_ptr escaped) noexcept {
  reporting_ = true;
  for (auto& form : forms_) form->StopTimers();
  try {
    ReportUnhandled(escaped);
  } catch (...) {
  }
  ExitProcess(0);
}

}  // namespace porthaven
