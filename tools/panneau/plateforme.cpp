/*
 * Answers DPI, font, metric and folder questions on both old and new Windows. The newer functions
 * are looked up once, during static initialisation, and each caller tests its pointer before use.
 * Where one is absent, the value for the system DPI is fetched and scaled by the ratio of the two
 * DPIs.
 */
#include "plateforme.h"

#include <shlobj.h>

#include "texte.h"

namespace panneau {
namespace {

template <class F>
F fonction(const wchar_t* module, const char* nom) {
  // Finds only a module already loaded and takes no reference to it, so there is nothing to free.
  HMODULE m = GetModuleHandleW(module);
  return m ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, nom))) : nullptr;
}

// Windows 10 1607 and later; null before.
const auto GetDpiForWindow_ = fonction<UINT(WINAPI*)(HWND)>(L"user32.dll", "GetDpiForWindow");
const auto GetDpiForSystem_ = fonction<UINT(WINAPI*)()>(L"user32.dll", "GetDpiForSystem");
const auto SystemParametersInfoForDpi_ =
    fonction<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT)>(L"user32.dll", "SystemParametersInfoForDpi");
const auto GetSystemMetricsForDpi_ = fonction<int(WINAPI*)(int, UINT)>(L"user32.dll", "GetSystemMetricsForDpi");
const auto AdjustWindowRectExForDpi_ =
    fonction<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>(L"user32.dll", "AdjustWindowRectExForDpi");

}  // namespace

UINT dpi_systeme() {
  if (GetDpiForSystem_) return GetDpiForSystem_();
  HDC ecran = GetDC(nullptr);
  const int d = GetDeviceCaps(ecran, LOGPIXELSY);
  ReleaseDC(nullptr, ecran);
  return d > 0 ? static_cast<UINT>(d) : dpi_standard;
}

UINT dpi_fenetre(HWND h) {
  // Zero stands for a null window, a failed call or a missing function; all three fall back to the
  // system DPI.
  const UINT d = GetDpiForWindow_ && h ? GetDpiForWindow_(h) : 0;
  return d ? d : dpi_systeme();
}

LOGFONTW police_messages(UINT dpi) {
  NONCLIENTMETRICSW m{};
  m.cbSize = sizeof m;
  if (SystemParametersInfoForDpi_ && SystemParametersInfoForDpi_(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0, dpi))
    return m.lfMessageFont;
  // Older systems give the font at the system DPI, the only one there is.
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) {
    LOGFONTW f{};
    // A negative height asks for character height rather than cell height: at 144 DPI, 12 becomes
    // -18.
    f.lfHeight = -mise_a_l_echelle(12, dpi);
    lstrcpyW(f.lfFaceName, L"MS Shell Dlg 2");
    return f;
  }
  // The font came back sized for the system DPI: -12 at 96 becomes -18 when 144 is asked for.
  m.lfMessageFont.lfHeight = MulDiv(m.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(dpi_systeme()));
  return m.lfMessageFont;
}

int metrique(int index, UINT dpi) {
  if (GetSystemMetricsForDpi_) return GetSystemMetricsForDpi_(index, dpi);
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(dpi_systeme()));
}

SIZE taille_fenetre(SIZE client, DWORD style, DWORD style_etendu, UINT dpi) {
  RECT r{0, 0, client.cx, client.cy};
  if (!(AdjustWindowRectExForDpi_ && AdjustWindowRectExForDpi_(&r, style, FALSE, style_etendu, dpi)))
    AdjustWindowRectEx(&r, style, FALSE, style_etendu);
  // The adjusted rectangle starts at negative coordinates, so the size is the difference of its
  // edges, not right and bottom alone. No menu bar is counted.
  return {r.right - r.left, r.bottom - r.top};
}

std::string dossier_documents() {
  wchar_t dossier[MAX_PATH] = {};
  // Failure returns before the backslash is added, so the result stays truly empty.
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, dossier)) || !dossier[0]) return {};
  return commun::en_utf8(dossier) + "\\";
}

bool contraste_eleve() {
  HIGHCONTRASTW hc{};
  hc.cbSize = sizeof hc;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace panneau
