/*
 * Drives a program in another process through its windows: starts it on a desktop of the tests'
 * own, finds its window by process and class, then reads and presses its controls with messages.
 * preparer_bureau comes first, because the started program is sent to that desktop by name and the
 * window search looks only at the calling thread's desktop. Messages that need an answer are sent
 * with a five-second limit, so a hung program cannot block the caller. Clicks and keys are posted
 * and return at once, so their effect has to be polled for with attendre.
 */
#include "fenetres.h"

#include <commctrl.h>

#include <chrono>
#include <thread>

#include "texte.h"

namespace essai {
namespace {

// One name for three uses that must agree: the desktop created, the registry value that gives its
// size under Wine, and the desktop a started program is sent to.
constexpr const wchar_t* bureau = L"gameport-panel-tests";

struct recherche {
  DWORD pid;
  const wchar_t* classe;
  HWND trouvee;
};

BOOL CALLBACK chercher(HWND h, LPARAM l) {
  auto* r = reinterpret_cast<recherche*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(h, &pid);
  wchar_t classe[64] = {};
  GetClassNameW(h, classe, 64);
  if (pid == r->pid && lstrcmpW(classe, r->classe) == 0 && IsWindowVisible(h)) {
    r->trouvee = h;
    // FALSE ends the enumeration at the first match; trouver therefore reads trouvee and ignores
    // what EnumDesktopWindows returns.
    return FALSE;
  }
  return TRUE;
}

HWND trouver(DWORD pid, const wchar_t* classe) {
  recherche r{pid, classe, nullptr};
  EnumDesktopWindows(GetThreadDesktop(GetCurrentThreadId()), chercher, reinterpret_cast<LPARAM>(&r));
  return r.trouvee;
}

// Memory in the panel's process for a message whose pointers the system does not carry across.
struct distant {
  // Borrowed from the caller: the destructor frees the memory but leaves this handle open.
  HANDLE processus;
  void* adresse;
  distant(HANDLE p, std::size_t n) : processus(p), adresse(VirtualAllocEx(p, nullptr, n, MEM_COMMIT, PAGE_READWRITE)) {}
  ~distant() {
    // MEM_RELEASE requires a size of 0 and frees the whole allocation.
    if (adresse) VirtualFreeEx(processus, adresse, 0, MEM_RELEASE);
  }
  // Copies the raw bytes, so T must be a plain structure, laid out alike in both processes.
  template <class T>
  void ecrire(const T& v, std::size_t decalage = 0) {
    WriteProcessMemory(processus, static_cast<char*>(adresse) + decalage, &v, sizeof v, nullptr);
  }
  // The offset is in bytes, the length in wide characters. A fixed length is read and then cut at
  // the first NUL; fresh pages from VirtualAllocEx are zeroed, so a message that wrote nothing
  // gives an empty text.
  std::wstring lire(std::size_t decalage, std::size_t caracteres) {
    std::wstring t(caracteres, L'\0');
    ReadProcessMemory(processus, static_cast<char*>(adresse) + decalage, t.data(), caracteres * sizeof(wchar_t),
                      nullptr);
    t.resize(t.find(L'\0') == std::wstring::npos ? t.size() : t.find(L'\0'));
    return t;
  }
};

}  // namespace

void preparer_bureau() {
  // A virtual desktop large enough for a window at 200 %.
  HKEY k;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &k, nullptr) == ERROR_SUCCESS) {
    const wchar_t taille[] = L"2200x1500";
    // The size in bytes includes the terminating NUL, as REG_SZ expects: 10 characters of 2 bytes,
    // 20 in all.
    RegSetValueExW(k, bureau, 0, REG_SZ, reinterpret_cast<const BYTE*>(taille), sizeof taille);
    RegCloseKey(k);
  }
  HDESK d = CreateDesktopW(bureau, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  // Fails if the thread already owns a window or a hook, so this has to run before either is made.
  SetThreadDesktop(d);
}

// "/tmp/a.csv" becomes "Z:\tmp\a.csv". A relative path gets no drive, only its slashes turned.
std::wstring chemin_windows(const std::string& chemin) {
  std::wstring w = commun::en_utf16(chemin);
  if (!w.empty() && w[0] == L'/') w = L"Z:" + w;
  for (wchar_t& c : w)
    if (c == L'/') c = L'\\';
  return w;
}

lance demarrer(const std::wstring& programme, const std::wstring& arguments, bool sans_console) {
  lance l;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  std::wstring d = bureau;
  si.lpDesktop = d.data();
  // Quoted so that a path with spaces stays one argument. CreateProcessW may write into the
  // command line, hence a string of its own and not a constant.
  std::wstring ligne = L"\"" + programme + L"\" " + arguments;
  const DWORD drapeaux = sans_console ? DETACHED_PROCESS : 0;
  if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, drapeaux, nullptr, nullptr, &si, &l.pi))
    l.pi = {};
  return l;
}

// The condition is tried before the clock is looked at, so it runs at least once even with a time
// of 0.
bool attendre(const std::function<bool()>& condition, double secondes) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondes);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

HWND attendre_fenetre(const lance& l, const wchar_t* classe, double secondes) {
  HWND h = nullptr;
  attendre(
      [&] {
        // Also stops when the process has ended, so a program that dies at startup gives a null
        // window without using up the whole time.
        return (h = trouver(l.pi.dwProcessId, classe)) != nullptr ||
               WaitForSingleObject(l.pi.hProcess, 0) == WAIT_OBJECT_0;
      },
      secondes);
  return h;
}

// Both ways out close the handles and clear l.pi, so a second call returns -1 at once. A program
// that overruns its time is killed and reported as -1, not as the 99 it was ended with.
int attendre_fin(lance& l, double secondes) {
  if (!l.pi.hProcess) return -1;
  if (WaitForSingleObject(l.pi.hProcess, static_cast<DWORD>(secondes * 1000)) != WAIT_OBJECT_0) {
    TerminateProcess(l.pi.hProcess, 99);
    WaitForSingleObject(l.pi.hProcess, 5000);
    CloseHandle(l.pi.hProcess);
    CloseHandle(l.pi.hThread);
    l.pi = {};
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(l.pi.hProcess, &code);
  CloseHandle(l.pi.hProcess);
  CloseHandle(l.pi.hThread);
  l.pi = {};
  return static_cast<int>(code);
}

int fermer(lance& l, double secondes) {
  if (l.fenetre) PostMessageW(l.fenetre, WM_CLOSE, 0, 0);
  return attendre_fin(l, secondes);
}

// Holds up to 8191 characters and the NUL. If the window does not answer, n stays 0 and the text
// is empty.
std::string texte(HWND h) {
  wchar_t t[8192] = {};
  DWORD_PTR n = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 8192, reinterpret_cast<LPARAM>(t), SMTO_ABORTIFHUNG, 5000, &n);
  return commun::en_utf8(std::wstring(t, n));
}

std::string texte(HWND parent, int id) { return texte(GetDlgItem(parent, id)); }

bool coche(HWND parent, int id) {
  DWORD_PTR r = 0;
  SendMessageTimeoutW(GetDlgItem(parent, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
  return r == BST_CHECKED;
}

std::vector<enfant> enfants_visibles(HWND fenetre) {
  std::vector<enfant> v;
  for (HWND c = GetWindow(fenetre, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r;
    GetWindowRect(c, &r);
    // Treats the rectangle as its two corner points and converts them from screen to client
    // coordinates.
    MapWindowPoints(nullptr, fenetre, reinterpret_cast<POINT*>(&r), 2);
    v.push_back({GetDlgCtrlID(c), r});
  }
  return v;
}

SIZE taille_minimale(HWND fenetre) {
  // The system carries this message's structure to the other process and back.
  MINMAXINFO m{};
  DWORD_PTR r = 0;
  SendMessageTimeoutW(fenetre, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&m), SMTO_ABORTIFHUNG, 5000, &r);
  return {m.ptMinTrackSize.x, m.ptMinTrackSize.y};
}

// The system does not translate the pointer of SB_GETTEXTW between processes, so the buffer lies
// in the panel. The message carries no buffer size: a part's text must fit in 1024 characters with
// its NUL.
std::string texte_barre_etat(const lance& l, HWND barre, int partie) {
  constexpr std::size_t n = 1024;
  distant d(l.pi.hProcess, n * sizeof(wchar_t));
  DWORD_PTR r = 0;
  SendMessageTimeoutW(barre, SB_GETTEXTW, static_cast<WPARAM>(partie), reinterpret_cast<LPARAM>(d.adresse),
                      SMTO_ABORTIFHUNG, 5000, &r);
  return commun::en_utf8(d.lire(0, n));
}

std::vector<RECT> parties_barre_etat(const lance& l, HWND barre) {
  DWORD_PTR n = 0;
  SendMessageTimeoutW(barre, SB_GETPARTS, 0, 0, SMTO_ABORTIFHUNG, 5000, &n);
  std::vector<RECT> parties;
  // One remote rectangle serves every part, copied back before the next request overwrites it.
  distant d(l.pi.hProcess, sizeof(RECT));
  for (int k = 0; k < static_cast<int>(n); ++k) {
    DWORD_PTR r = 0;
    SendMessageTimeoutW(barre, SB_GETRECT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(d.adresse),
                        SMTO_ABORTIFHUNG, 5000, &r);
    RECT p{};
    ReadProcessMemory(l.pi.hProcess, d.adresse, &p, sizeof p, nullptr);
    parties.push_back(p);
  }
  return parties;
}

std::string texte_cellule(const lance& l, HWND table, int rangee, int colonne) {
  constexpr std::size_t n = 256;
  distant d(l.pi.hProcess, sizeof(LVITEMW) + n * sizeof(wchar_t));
  LVITEMW it{};
  it.iSubItem = colonne;
  it.cchTextMax = n;
  // The text buffer follows the structure in the same remote block, and the pointer must be an
  // address in the panel's process, not in this one.
  it.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(d.adresse) + sizeof(LVITEMW));
  d.ecrire(it);
  DWORD_PTR r = 0;
  SendMessageTimeoutW(table, LVM_GETITEMTEXTW, static_cast<WPARAM>(rangee), reinterpret_cast<LPARAM>(d.adresse),
                      SMTO_ABORTIFHUNG, 5000, &r);
  return commun::en_utf8(d.lire(sizeof(LVITEMW), n));
}

// Posted, not sent: a click that opens a message box must not hold the test.
void cliquer(HWND parent, int id) { PostMessageW(GetDlgItem(parent, id), BM_CLICK, 0, 0); }

void espace(HWND parent, int id) {
  HWND c = GetDlgItem(parent, id);
  PostMessageW(c, WM_KEYDOWN, VK_SPACE, 0x00390001);
  // The top two bits mark a key that was down and is now released; a button acts on this release.
  PostMessageW(c, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001u));
}

HWND focus(HWND fenetre) {
  GUITHREADINFO g{};
  g.cbSize = sizeof g;
  return GetGUIThreadInfo(GetWindowThreadProcessId(fenetre, nullptr), &g) ? g.hwndFocus : nullptr;
}

// Keys go to the focused control, through the window's message loop, as the keyboard's do.
void touche(HWND fenetre, UINT vk) {
  HWND f = focus(fenetre);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(f, WM_KEYDOWN, vk, 1 | scan);
  PostMessageW(f, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u) | scan);
}

void taper(HWND fenetre, const std::string& ascii) {
  HWND f = focus(fenetre);
  for (char c : ascii) PostMessageW(f, WM_CHAR, static_cast<WPARAM>(c), 1);
}

void alt(HWND fenetre, char lettre) {
  // Bit 29 says that Alt is held down.
  PostMessageW(focus(fenetre), WM_SYSCHAR, static_cast<WPARAM>(lettre), 1 | (1 << 29));
}

void ecrire(HWND parent, int id, const std::string& utf8) {
  const std::wstring t = commun::en_utf16(utf8);
  DWORD_PTR r = 0;
  SendMessageTimeoutW(GetDlgItem(parent, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()), SMTO_ABORTIFHUNG,
                      5000, &r);
}

boite attendre_boite(const lance& l, double secondes) {
  boite b;
  // #32770 is the system's window class for dialogs, message boxes included.
  b.h = attendre_fenetre(l, L"#32770", secondes);
  if (!b.h) return b;
  b.titre = texte(b.h);
  b.texte = texte(GetDlgItem(b.h, 0xFFFF));  // a message box's text is its static with this identifier
  return b;
}

void repondre(const boite& b, int bouton) { PostMessageW(b.h, WM_COMMAND, static_cast<WPARAM>(bouton), 0); }

// "a\r\nb\r\n" gives "a" and "b": the empty piece after a final CR LF is dropped, but just one, so
// blank lines before it are kept. An empty text gives no lines.
std::vector<std::string> lignes(const std::string& t) {
  std::vector<std::string> l;
  std::size_t debut = 0;
  while (debut <= t.size()) {
    std::size_t fin = t.find("\r\n", debut);
    if (fin == std::string::npos) fin = t.size();
    l.push_back(t.substr(debut, fin - debut));
    debut = fin + 2;
  }
  if (!l.empty() && l.back().empty()) l.pop_back();
  return l;
}

}  // namespace essai
