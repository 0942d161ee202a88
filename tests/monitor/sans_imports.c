/* A stand-in DLL with the exports the monitor calls and none of the device
   imports of gameport.dll: the monitor shows it as it shows any DLL, but
   cannot simulate devices behind it. */
#include <stdint.h>

#define STD __attribute__((stdcall))

STD const char* stdtitre(void) { return "Faux titre"; }
STD const char* stddetail(void) { return "Faux detail"; }
STD int32_t stdea(int32_t canal) { return canal; }
STD double stdead(int32_t canal) { return canal + 0.5; }
STD const char* stdnea(int32_t canal) {
  (void)canal;
  return "faux axe";
}
STD int32_t stdeb(int32_t canal) { return canal & 1; }
STD const char* stdneb(int32_t canal) {
  (void)canal;
  return "faux bouton";
}
STD int32_t stdsa(int32_t canal, int32_t valeur) {
  (void)canal;
  (void)valeur;
  return 0;
}
int32_t crsa(int32_t canal) {
  (void)canal;
  return 0;
}
STD double stdsad(int32_t canal, double valeur) {
  (void)canal;
  return valeur;
}
STD double stdrsad(int32_t canal) {
  (void)canal;
  return 0;
}
STD const char* stdnsad(int32_t canal) {
  (void)canal;
  return "fausse sortie";
}
STD int32_t stdsb(int32_t canal, int32_t valeur) {
  (void)canal;
  (void)valeur;
  return 0;
}
STD int32_t stdrsb(int32_t canal) {
  (void)canal;
  return 0;
}
STD const char* stdnsb(int32_t canal) {
  (void)canal;
  return "faux voyant";
}
