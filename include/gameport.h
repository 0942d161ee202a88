/*
 * gameport.h: the 111 exports of gameport.dll, for C and C++ hosts.
 *
 * Link with gameport.lib (import library) or load the DLL with LoadLibrary
 * and look each export up by its plain name with GetProcAddress.
 *
 * Three calling conventions:
 *   stdcall   prefix "std" (and pstd, and the four *param* forms): any compiler.
 *   cdecl     prefix "c" (and pc): any compiler.
 *   register  no prefix (and p): integer, text and pointer arguments in EAX,
 *             EDX, ECX; reals on the stack in declaration order; the callee
 *             removes them. Only GCC and Clang can spell it (regparm(3) with
 *             stdcall), so that section is compiled for them alone, except the
 *             members with no argument or a single real, which stdcall places
 *             identically and which every compiler gets.
 *
 * Channels: analog inputs 0..6 (X, Y, Z, R, U, V axes and the hat of
 * joystick 1, divided by 256), binary inputs 0..9 (buttons), analog output 0
 * (a stored value), binary outputs 0..3 (Caps Lock, Num Lock, Scroll Lock
 * indicators, CD tray). A channel that does not exist answers 777, 777.0
 * (analog input reals), -777.0 (analog output reals), 0 (binary inputs) or
 * the empty text (names).
 *
 * Returned texts belong to the DLL and are never freed by the host. Name and
 * identification texts (Windows-1252) live as long as the DLL is loaded.
 * Number texts (*str) and the reals behind pointer results (p*) live per
 * thread, until the next call of the same export on the same thread.
 */
#ifndef GAMEPORT_H
#define GAMEPORT_H

#include <stdint.h>

/* Define GAMEPORT_API as __declspec(dllimport) before including this header
   to call through the import table directly instead of through stubs. */
#ifndef GAMEPORT_API
#define GAMEPORT_API
#endif

#if defined(__GNUC__) || defined(__clang__)
#define GAMEPORT_STDCALL __attribute__((stdcall))
#define GAMEPORT_CDECL __attribute__((cdecl))
#define GAMEPORT_REGISTER __attribute__((regparm(3), stdcall))
#define GAMEPORT_HAS_REGISTER 1
#else
#define GAMEPORT_STDCALL __stdcall
#define GAMEPORT_CDECL __cdecl
#define GAMEPORT_HAS_REGISTER 0
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Register convention, GCC and Clang only ------------------------------
   regparm(3) passes the integer, text and pointer arguments in EAX, EDX, ECX,
   exactly as the DLL expects. It pushes reals last to first, whereas the DLL
   takes them in declaration order: the two members with two reals
   (sadouble, sbdouble) are therefore declared here in their stack order,
   the VALUE FIRST and the channel second. Call sadouble(2.5, 0.0) to write
   2.5 to channel 0. */
#if GAMEPORT_HAS_REGISTER
GAMEPORT_API int32_t GAMEPORT_REGISTER ea(int32_t canal);
GAMEPORT_API const char* GAMEPORT_REGISTER nea(int32_t canal);
GAMEPORT_API double GAMEPORT_REGISTER ead(int32_t canal);
GAMEPORT_API const char* GAMEPORT_REGISTER nead(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_REGISTER sa(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_REGISTER nsa(int32_t canal);
GAMEPORT_API double GAMEPORT_REGISTER sad(int32_t canal, double valeur);
GAMEPORT_API const char* GAMEPORT_REGISTER nsad(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_REGISTER rsa(int32_t canal);
GAMEPORT_API double GAMEPORT_REGISTER rsad(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_REGISTER eb(int32_t canal);
GAMEPORT_API const char* GAMEPORT_REGISTER neb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_REGISTER sb(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_REGISTER nsb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_REGISTER rsb(int32_t canal);
/* Stack order: value first, channel second (see above). */
GAMEPORT_API double GAMEPORT_REGISTER sadouble(double valeur, double canal);
GAMEPORT_API double GAMEPORT_REGISTER sbdouble(double valeur, double canal);
/* Pointer results: the real lives in the calling thread's slot of the export. */
GAMEPORT_API const double* GAMEPORT_REGISTER pead(int32_t canal);
GAMEPORT_API const double* GAMEPORT_REGISTER psad(int32_t canal, const double* valeur);
#endif

/* ---- Register convention, no argument or a single real --------------------
   These are register-convention exports, but with nothing in registers and
   one real (or nothing) on the stack, removed by the callee, they are placed
   exactly as stdcall places them: every compiler may call them so. */
GAMEPORT_API const char* GAMEPORT_STDCALL titre(void);
GAMEPORT_API const char* GAMEPORT_STDCALL detail(void);
GAMEPORT_API double GAMEPORT_STDCALL eadouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL neadouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL nsadouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL rsadouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL ebdouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL nebdouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL nsbdouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL rsbdouble(double canal);

/* ---- Identification texts behind one ignored argument (stdcall) ---------- */
GAMEPORT_API const char* GAMEPORT_STDCALL titreparam(int32_t ignore);
GAMEPORT_API const char* GAMEPORT_STDCALL detailparam(int32_t ignore);
GAMEPORT_API const char* GAMEPORT_STDCALL titreparamdouble(double ignore);
GAMEPORT_API const char* GAMEPORT_STDCALL detailparamdouble(double ignore);

/* ---- stdcall family -------------------------------------------------------
   Arguments in declaration order, as every compiler lays them out. There is
   no stdrsa: read the integer analog output back with rsa or crsa. */
GAMEPORT_API int32_t GAMEPORT_STDCALL stdea(int32_t canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnea(int32_t canal);
GAMEPORT_API double GAMEPORT_STDCALL stdead(int32_t canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnead(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_STDCALL stdsa(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsa(int32_t canal);
GAMEPORT_API double GAMEPORT_STDCALL stdsad(int32_t canal, double valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsad(int32_t canal);
GAMEPORT_API double GAMEPORT_STDCALL stdrsad(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_STDCALL stdeb(int32_t canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdneb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_STDCALL stdsb(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_STDCALL stdrsb(int32_t canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdtitre(void);
GAMEPORT_API const char* GAMEPORT_STDCALL stddetail(void);
/* Real arguments and results throughout; channels are rounded to integers. */
GAMEPORT_API double GAMEPORT_STDCALL stdeadouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdneadouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL stdsadouble(double canal, double valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsadouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL stdrsadouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL stdebdouble(double canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnebdouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL stdsbdouble(double canal, double valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsbdouble(double canal);
GAMEPORT_API double GAMEPORT_STDCALL stdrsbdouble(double canal);
/* Texts in, number texts (23 characters) or name texts out. */
GAMEPORT_API const char* GAMEPORT_STDCALL stdeadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdneadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdsadstr(const char* canal, const char* valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdebstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnebstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_STDCALL stdsbstr(const char* canal, const char* valeur);
GAMEPORT_API const char* GAMEPORT_STDCALL stdnsbstr(const char* canal);
/* Single precision. stdeas (like ceas) returns the constant 77.77 whatever the channel. */
GAMEPORT_API float GAMEPORT_STDCALL stdeas(int32_t canal);
GAMEPORT_API float GAMEPORT_STDCALL stdsas(int32_t canal, float valeur);
GAMEPORT_API float GAMEPORT_STDCALL stdrsas(int32_t canal);
/* Pointer results. */
GAMEPORT_API const double* GAMEPORT_STDCALL pstdead(int32_t canal);
GAMEPORT_API const float* GAMEPORT_STDCALL pstdeas(int32_t canal);

/* ---- cdecl family ---------------------------------------------------------
   Arguments in declaration order; the caller removes them. */
GAMEPORT_API int32_t GAMEPORT_CDECL cea(int32_t canal);
GAMEPORT_API const char* GAMEPORT_CDECL cnea(int32_t canal);
GAMEPORT_API double GAMEPORT_CDECL cead(int32_t canal);
GAMEPORT_API const char* GAMEPORT_CDECL cnead(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_CDECL csa(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsa(int32_t canal);
GAMEPORT_API double GAMEPORT_CDECL csad(int32_t canal, double valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsad(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_CDECL crsa(int32_t canal);
GAMEPORT_API double GAMEPORT_CDECL crsad(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_CDECL ceb(int32_t canal);
GAMEPORT_API const char* GAMEPORT_CDECL cneb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_CDECL csb(int32_t canal, int32_t valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsb(int32_t canal);
GAMEPORT_API int32_t GAMEPORT_CDECL crsb(int32_t canal);
GAMEPORT_API const char* GAMEPORT_CDECL ctitre(void);
GAMEPORT_API const char* GAMEPORT_CDECL cdetail(void);
GAMEPORT_API double GAMEPORT_CDECL ceadouble(double canal);
GAMEPORT_API const char* GAMEPORT_CDECL cneadouble(double canal);
GAMEPORT_API double GAMEPORT_CDECL csadouble(double canal, double valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsadouble(double canal);
GAMEPORT_API double GAMEPORT_CDECL crsadouble(double canal);
GAMEPORT_API double GAMEPORT_CDECL cebdouble(double canal);
GAMEPORT_API const char* GAMEPORT_CDECL cnebdouble(double canal);
GAMEPORT_API double GAMEPORT_CDECL csbdouble(double canal, double valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsbdouble(double canal);
GAMEPORT_API double GAMEPORT_CDECL crsbdouble(double canal);
GAMEPORT_API const char* GAMEPORT_CDECL ceadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_CDECL cneadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_CDECL csadstr(const char* canal, const char* valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsadstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_CDECL cebstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_CDECL cnebstr(const char* canal);
GAMEPORT_API const char* GAMEPORT_CDECL csbstr(const char* canal, const char* valeur);
GAMEPORT_API const char* GAMEPORT_CDECL cnsbstr(const char* canal);
GAMEPORT_API float GAMEPORT_CDECL ceas(int32_t canal);
GAMEPORT_API float GAMEPORT_CDECL csas(int32_t canal, float valeur);
GAMEPORT_API float GAMEPORT_CDECL crsas(int32_t canal);
GAMEPORT_API const float* GAMEPORT_CDECL pceas(int32_t canal);

#ifdef __cplusplus
}
#endif

#endif /* GAMEPORT_H */
