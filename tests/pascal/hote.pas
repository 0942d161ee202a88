{ A Free Pascal host of gameport.dll through the generated unit gameport.pas,
  32 or 64 bits: all the exports, called as the unit declares them, under Free
  Pascal's own floating-point settings (invalid operation, zero divide and
  overflow unmasked). Prints every failure and exits with 1 if there was one.

  Two tables drive one loop. The families: each operation with its members in
  the three conventions, held in procedural variables of its shape (the
  compiler accepts a function of the unit for one only when the unit declares
  the same convention). The cases: an operation, its arguments and the answer
  expected, with the readbacks that show what a write stored; each case is
  called in every convention its family has, from the same starting state.
  Every call is checked for its answer, for the stack pointer the caller sees
  afterwards (a convention declared wrongly leaves it off) and for the host's
  floating-point control words.

  Without a joystick (as under Wine) the inputs read 0: the cases accept any
  reading in range, and test the exact answers of the outputs, names,
  sentinels, texts and reals. The binary outputs 0 to 3 drive the keyboard
  lights and the CD tray, so writes go to slots 4 to 9 only.

  Last, what a Pascal host writes around the DLL's reals, as the kit's guide
  says: comparing a readback with a literal, and reading a signalling NaN. }
program hote;

{$MODE OBJFPC}
{$ASMMODE intel}

uses
  SysUtils, Math, gameport;

type
  Conv = (cr, cs, cc);  { register, stdcall, cdecl }

const
  prefixes: array[Conv] of string[3] = ('', 'std', 'c');
  { The x87 control word a Free Pascal program reads back: invalid operation,
    zero divide and overflow unmasked (bit 6 reads as 1). MXCSR: the same. }
  cw_pascal = $1372;
  mxcsr_pascal = $1900;
  { What every case stores first, so that a readback shows the write. }
  entier_avant = 4321;
  reel_avant = 4321.5;

var
  echecs: LongInt = 0;
  appeles: array[0..199] of string[24];
  nappeles: LongInt = 0;
  cw_hote: Word;
  mxcsr_hote: LongWord;

{ ---- Reports ------------------------------------------------------------------- }

function entier_texte(n: Int64): string;
begin
  Str(n, Result);
end;

function hexa(q: QWord; chiffres: LongInt): string;
begin
  Result := '$' + IntToHex(q, chiffres);
end;

procedure echec(const quoi, detail: string);
begin
  WriteLn('FAIL: ', quoi, ': ', detail);
  echecs := echecs + 1;
end;

{ The bits of a real, moved as integers: a NaN must never reach the x87 or a
  comparison, which raise the unmasked invalid-operation exception. }
function bits(const x: Double): QWord;
begin
  Result := PQWord(@x)^;
end;

function bits32(const x: Single): LongWord;
begin
  Result := PLongWord(@x)^;
end;

{ ---- Values: arguments and answers --------------------------------------------- }

type
  GenreValeur = (g_rien, g_entier, g_reel, g_simple, g_texte, g_pointeur_reel, g_pointeur_simple);

  { An argument or an answer: integers, the bits of reals and pointers in q,
    texts in t. }
  Valeur = record
    genre: GenreValeur;
    q: QWord;
    t: PAnsiChar;
  end;

function val_de(g: GenreValeur; q: QWord; t: PAnsiChar): Valeur;
begin
  Result.genre := g;
  Result.q := q;
  Result.t := t;
end;

function ent(n: Int64): Valeur; begin Result := val_de(g_entier, QWord(n), nil) end;
function re(x: Double): Valeur; begin Result := val_de(g_reel, bits(x), nil) end;
function rb(q: QWord): Valeur; begin Result := val_de(g_reel, q, nil) end;      { a real by its bits }
function f32(q: LongWord): Valeur; begin Result := val_de(g_simple, q, nil) end;  { a 32-bit real by its bits }
function txt(t: PAnsiChar): Valeur; begin Result := val_de(g_texte, 0, t) end;
function adr(p: PDouble): Valeur; begin Result := val_de(g_pointeur_reel, PtrUInt(p), nil) end;

function entier_de(const v: Valeur): LongInt; begin Result := LongInt(v.q) end;
function reel_de(const v: Valeur): Double; begin Result := PDouble(@v.q)^ end;
function simple_de(const v: Valeur): Single; begin Result := PSingle(@v.q)^ end;

function valeur_texte(const v: Valeur): string;
begin
  case v.genre of
    g_entier: Result := entier_texte(Int64(v.q));
    g_reel: Result := hexa(v.q, 16);
    g_simple: Result := hexa(v.q, 8);
    g_texte: if v.t = nil then Result := 'nil' else Result := '''' + string(v.t) + '''';
    else Result := '@';
  end;
end;

{ ---- One procedural type per shape and convention ------------------------------ }

type
  EntierReg = function(canal: LongInt): LongInt; register;
  EntierStd = function(canal: LongInt): LongInt; stdcall;
  EntierCdecl = function(canal: LongInt): LongInt; cdecl;
  NomReg = function(canal: LongInt): PAnsiChar; register;
  NomStd = function(canal: LongInt): PAnsiChar; stdcall;
  NomCdecl = function(canal: LongInt): PAnsiChar; cdecl;
  ReelReg = function(canal: LongInt): Double; register;
  ReelStd = function(canal: LongInt): Double; stdcall;
  ReelCdecl = function(canal: LongInt): Double; cdecl;
  EcrireReg = function(canal, valeur: LongInt): LongInt; register;
  EcrireStd = function(canal, valeur: LongInt): LongInt; stdcall;
  EcrireCdecl = function(canal, valeur: LongInt): LongInt; cdecl;
  EcrireReelReg = function(canal: LongInt; valeur: Double): Double; register;
  EcrireReelStd = function(canal: LongInt; valeur: Double): Double; stdcall;
  EcrireReelCdecl = function(canal: LongInt; valeur: Double): Double; cdecl;
  TexteReg = function: PAnsiChar; register;
  TexteStd = function: PAnsiChar; stdcall;
  TexteCdecl = function: PAnsiChar; cdecl;
  DoubleReg = function(canal: Double): Double; register;
  DoubleStd = function(canal: Double): Double; stdcall;
  DoubleCdecl = function(canal: Double): Double; cdecl;
  NomDoubleReg = function(canal: Double): PAnsiChar; register;
  NomDoubleStd = function(canal: Double): PAnsiChar; stdcall;
  NomDoubleCdecl = function(canal: Double): PAnsiChar; cdecl;
  EcrireDoubleReg = function(canal, valeur: Double): Double; register;
  EcrireDoubleStd = function(canal, valeur: Double): Double; stdcall;
  EcrireDoubleCdecl = function(canal, valeur: Double): Double; cdecl;
  StrStd = function(canal: PAnsiChar): PAnsiChar; stdcall;
  StrCdecl = function(canal: PAnsiChar): PAnsiChar; cdecl;
  EcrireStrStd = function(canal, valeur: PAnsiChar): PAnsiChar; stdcall;
  EcrireStrCdecl = function(canal, valeur: PAnsiChar): PAnsiChar; cdecl;
  SimpleStd = function(canal: LongInt): Single; stdcall;
  SimpleCdecl = function(canal: LongInt): Single; cdecl;
  EcrireSimpleStd = function(canal: LongInt; valeur: Single): Single; stdcall;
  EcrireSimpleCdecl = function(canal: LongInt; valeur: Single): Single; cdecl;
  PointeurReg = function(canal: LongInt): PDouble; register;
  PointeurStd = function(canal: LongInt): PDouble; stdcall;
  PointeurSimpleStd = function(canal: LongInt): PSingle; stdcall;
  PointeurSimpleCdecl = function(canal: LongInt): PSingle; cdecl;
  EcrirePointeurReg = function(canal: LongInt; valeur: PDouble): PDouble; register;

{ ---- The families --------------------------------------------------------------- }

type
  FormeAppel = (f_entier, f_nom, f_reel, f_ecrire, f_ecrire_reel, f_texte, f_double, f_nom_double, f_ecrire_double,
           f_str, f_ecrire_str, f_simple, f_ecrire_simple, f_pointeur, f_pointeur_simple, f_ecrire_pointeur);
  { How the members are named from the operation: prefix + name; 'p' + prefix +
    the name without its 'p'; the name alone (a stdcall member without prefix). }
  Nommage = (n_prefixe, n_p_prefixe, n_seul);

  { The members of one operation, nil where a convention has none. }
  Famille = record
    nom: string[20];
    nommage: Nommage;
    case forme: FormeAppel of
      f_entier: (entier_r: EntierReg; entier_s: EntierStd; entier_c: EntierCdecl);
      f_nom: (nom_r: NomReg; nom_s: NomStd; nom_c: NomCdecl);
      f_reel: (reel_r: ReelReg; reel_s: ReelStd; reel_c: ReelCdecl);
      f_ecrire: (ecrire_r: EcrireReg; ecrire_s: EcrireStd; ecrire_c: EcrireCdecl);
      f_ecrire_reel: (ecrire_reel_r: EcrireReelReg; ecrire_reel_s: EcrireReelStd; ecrire_reel_c: EcrireReelCdecl);
      f_texte: (texte_r: TexteReg; texte_s: TexteStd; texte_c: TexteCdecl);
      f_double: (double_r: DoubleReg; double_s: DoubleStd; double_c: DoubleCdecl);
      f_nom_double: (nom_double_r: NomDoubleReg; nom_double_s: NomDoubleStd; nom_double_c: NomDoubleCdecl);
      f_ecrire_double: (ecrire_double_r: EcrireDoubleReg; ecrire_double_s: EcrireDoubleStd;
                        ecrire_double_c: EcrireDoubleCdecl);
      f_str: (str_r: Pointer; str_s: StrStd; str_c: StrCdecl);
      f_ecrire_str: (ecrire_str_r: Pointer; ecrire_str_s: EcrireStrStd; ecrire_str_c: EcrireStrCdecl);
      f_simple: (simple_r: Pointer; simple_s: SimpleStd; simple_c: SimpleCdecl);
      f_ecrire_simple: (ecrire_simple_r: Pointer; ecrire_simple_s: EcrireSimpleStd;
                        ecrire_simple_c: EcrireSimpleCdecl);
      f_pointeur: (pointeur_r: PointeurReg; pointeur_s: PointeurStd; pointeur_c: Pointer);
      f_pointeur_simple: (pointeur_simple_r: Pointer; pointeur_simple_s: PointeurSimpleStd;
                          pointeur_simple_c: PointeurSimpleCdecl);
      f_ecrire_pointeur: (ecrire_pointeur_r: EcrirePointeurReg; ecrire_pointeur_s, ecrire_pointeur_c: Pointer);
  end;

  Operation = (o_ea, o_nea, o_ead, o_nead, o_sa, o_nsa, o_sad, o_nsad, o_rsa, o_rsad, o_eb, o_neb, o_sb, o_nsb,
               o_rsb, o_titre, o_detail, o_eadouble, o_neadouble, o_sadouble, o_nsadouble, o_rsadouble, o_ebdouble,
               o_nebdouble, o_sbdouble, o_nsbdouble, o_rsbdouble, o_eadstr, o_neadstr, o_sadstr, o_nsadstr,
               o_ebstr, o_nebstr, o_sbstr, o_nsbstr, o_eas, o_sas, o_rsas, o_pead, o_peas, o_psad, o_titreparam,
               o_detailparam, o_titreparamdouble, o_detailparamdouble);

const
  familles: array[Operation] of Famille = (
    (nom: 'ea'; nommage: n_prefixe; forme: f_entier; entier_r: @ea; entier_s: @stdea; entier_c: @cea),
    (nom: 'nea'; nommage: n_prefixe; forme: f_nom; nom_r: @nea; nom_s: @stdnea; nom_c: @cnea),
    (nom: 'ead'; nommage: n_prefixe; forme: f_reel; reel_r: @ead; reel_s: @stdead; reel_c: @cead),
    (nom: 'nead'; nommage: n_prefixe; forme: f_nom; nom_r: @nead; nom_s: @stdnead; nom_c: @cnead),
    (nom: 'sa'; nommage: n_prefixe; forme: f_ecrire; ecrire_r: @sa; ecrire_s: @stdsa; ecrire_c: @csa),
    (nom: 'nsa'; nommage: n_prefixe; forme: f_nom; nom_r: @nsa; nom_s: @stdnsa; nom_c: @cnsa),
    (nom: 'sad'; nommage: n_prefixe; forme: f_ecrire_reel; ecrire_reel_r: @sad; ecrire_reel_s: @stdsad;
     ecrire_reel_c: @csad),
    (nom: 'nsad'; nommage: n_prefixe; forme: f_nom; nom_r: @nsad; nom_s: @stdnsad; nom_c: @cnsad),
    (nom: 'rsa'; nommage: n_prefixe; forme: f_entier; entier_r: @rsa; entier_s: nil; entier_c: @crsa),
    (nom: 'rsad'; nommage: n_prefixe; forme: f_reel; reel_r: @rsad; reel_s: @stdrsad; reel_c: @crsad),
    (nom: 'eb'; nommage: n_prefixe; forme: f_entier; entier_r: @eb; entier_s: @stdeb; entier_c: @ceb),
    (nom: 'neb'; nommage: n_prefixe; forme: f_nom; nom_r: @neb; nom_s: @stdneb; nom_c: @cneb),
    (nom: 'sb'; nommage: n_prefixe; forme: f_ecrire; ecrire_r: @sb; ecrire_s: @stdsb; ecrire_c: @csb),
    (nom: 'nsb'; nommage: n_prefixe; forme: f_nom; nom_r: @nsb; nom_s: @stdnsb; nom_c: @cnsb),
    (nom: 'rsb'; nommage: n_prefixe; forme: f_entier; entier_r: @rsb; entier_s: @stdrsb; entier_c: @crsb),
    (nom: 'titre'; nommage: n_prefixe; forme: f_texte; texte_r: @titre; texte_s: @stdtitre; texte_c: @ctitre),
    (nom: 'detail'; nommage: n_prefixe; forme: f_texte; texte_r: @detail; texte_s: @stddetail; texte_c: @cdetail),
    (nom: 'eadouble'; nommage: n_prefixe; forme: f_double; double_r: @eadouble; double_s: @stdeadouble;
     double_c: @ceadouble),
    (nom: 'neadouble'; nommage: n_prefixe; forme: f_nom_double; nom_double_r: @neadouble;
     nom_double_s: @stdneadouble; nom_double_c: @cneadouble),
    (nom: 'sadouble'; nommage: n_prefixe; forme: f_ecrire_double; ecrire_double_r: @sadouble;
     ecrire_double_s: @stdsadouble; ecrire_double_c: @csadouble),
    (nom: 'nsadouble'; nommage: n_prefixe; forme: f_nom_double; nom_double_r: @nsadouble;
     nom_double_s: @stdnsadouble; nom_double_c: @cnsadouble),
    (nom: 'rsadouble'; nommage: n_prefixe; forme: f_double; double_r: @rsadouble; double_s: @stdrsadouble;
     double_c: @crsadouble),
    (nom: 'ebdouble'; nommage: n_prefixe; forme: f_double; double_r: @ebdouble; double_s: @stdebdouble;
     double_c: @cebdouble),
    (nom: 'nebdouble'; nommage: n_prefixe; forme: f_nom_double; nom_double_r: @nebdouble;
     nom_double_s: @stdnebdouble; nom_double_c: @cnebdouble),
    (nom: 'sbdouble'; nommage: n_prefixe; forme: f_ecrire_double; ecrire_double_r: @sbdouble;
     ecrire_double_s: @stdsbdouble; ecrire_double_c: @csbdouble),
    (nom: 'nsbdouble'; nommage: n_prefixe; forme: f_nom_double; nom_double_r: @nsbdouble;
     nom_double_s: @stdnsbdouble; nom_double_c: @cnsbdouble),
    (nom: 'rsbdouble'; nommage: n_prefixe; forme: f_double; double_r: @rsbdouble; double_s: @stdrsbdouble;
     double_c: @crsbdouble),
    (nom: 'eadstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdeadstr; str_c: @ceadstr),
    (nom: 'neadstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdneadstr; str_c: @cneadstr),
    (nom: 'sadstr'; nommage: n_prefixe; forme: f_ecrire_str; ecrire_str_r: nil; ecrire_str_s: @stdsadstr;
     ecrire_str_c: @csadstr),
    (nom: 'nsadstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdnsadstr; str_c: @cnsadstr),
    (nom: 'ebstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdebstr; str_c: @cebstr),
    (nom: 'nebstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdnebstr; str_c: @cnebstr),
    (nom: 'sbstr'; nommage: n_prefixe; forme: f_ecrire_str; ecrire_str_r: nil; ecrire_str_s: @stdsbstr;
     ecrire_str_c: @csbstr),
    (nom: 'nsbstr'; nommage: n_prefixe; forme: f_str; str_r: nil; str_s: @stdnsbstr; str_c: @cnsbstr),
    (nom: 'eas'; nommage: n_prefixe; forme: f_simple; simple_r: nil; simple_s: @stdeas; simple_c: @ceas),
    (nom: 'sas'; nommage: n_prefixe; forme: f_ecrire_simple; ecrire_simple_r: nil; ecrire_simple_s: @stdsas;
     ecrire_simple_c: @csas),
    (nom: 'rsas'; nommage: n_prefixe; forme: f_simple; simple_r: nil; simple_s: @stdrsas; simple_c: @crsas),
    (nom: 'pead'; nommage: n_p_prefixe; forme: f_pointeur; pointeur_r: @pead; pointeur_s: @pstdead;
     pointeur_c: nil),
    (nom: 'peas'; nommage: n_p_prefixe; forme: f_pointeur_simple; pointeur_simple_r: nil;
     pointeur_simple_s: @pstdeas; pointeur_simple_c: @pceas),
    (nom: 'psad'; nommage: n_p_prefixe; forme: f_ecrire_pointeur; ecrire_pointeur_r: @psad;
     ecrire_pointeur_s: nil; ecrire_pointeur_c: nil),
    (nom: 'titreparam'; nommage: n_seul; forme: f_nom; nom_r: nil; nom_s: @titreparam; nom_c: nil),
    (nom: 'detailparam'; nommage: n_seul; forme: f_nom; nom_r: nil; nom_s: @detailparam; nom_c: nil),
    (nom: 'titreparamdouble'; nommage: n_seul; forme: f_nom_double; nom_double_r: nil;
     nom_double_s: @titreparamdouble; nom_double_c: nil),
    (nom: 'detailparamdouble'; nommage: n_seul; forme: f_nom_double; nom_double_r: nil;
     nom_double_s: @detailparamdouble; nom_double_c: nil));

{ The three members of a family, as addresses: nil where there is none. The
  variant fields of every shape lie at the same offsets. }
function membre(o: Operation; k: Conv): Pointer;
begin
  case k of
    cr: Result := Pointer(familles[o].entier_r);
    cs: Result := Pointer(familles[o].entier_s);
    cc: Result := Pointer(familles[o].entier_c);
  end;
end;

function nom_membre(o: Operation; k: Conv): string;
begin
  case familles[o].nommage of
    n_prefixe: Result := prefixes[k] + familles[o].nom;
    n_p_prefixe: Result := 'p' + prefixes[k] + Copy(familles[o].nom, 2, 20);
    n_seul: Result := familles[o].nom;
  end;
end;

{ ---- One call of any member ------------------------------------------------------ }

{ The caller's stack pointer, as it was before this call. }
function pile: PtrUInt; assembler; nostackframe;
asm
{$IFDEF CPU64}
  lea rax, [rsp + 8]
{$ELSE}
  lea eax, [esp + 4]
{$ENDIF}
end;

{ After every call of an export: the stack pointer as before the call, the
  host's floating-point settings untouched. }
procedure apres(const nom: string; ecart: PtrInt);
var
  i: LongInt;
begin
  i := 0;
  while (i < nappeles) and (appeles[i] <> nom) do
    i := i + 1;
  if i = nappeles then
  begin
    appeles[i] := nom;
    nappeles := nappeles + 1;
  end;
  if ecart <> 0 then
    echec(nom, 'the stack pointer moved by ' + entier_texte(ecart) + ' bytes');
  if Get8087CW <> cw_hote then
    echec(nom, 'x87 control word ' + hexa(Get8087CW, 4) + ', was ' + hexa(cw_hote, 4));
  if GetMXCSR and $FFC0 <> mxcsr_hote and $FFC0 then
    echec(nom, 'MXCSR ' + hexa(GetMXCSR, 4) + ', was ' + hexa(mxcsr_hote, 4));
end;

{ Calls the member of o in convention k with a's arguments. Each shape's
  results are stored as bits straight from the call. }
function appeler(o: Operation; k: Conv; const a: array of Valeur): Valeur;
var
  f: Famille;
  avant: PtrUInt;
  ecart: PtrInt;
  i: LongInt;
  d: Double;
  s: Single;
  t: PAnsiChar;
  p: Pointer;
begin
  f := familles[o];
  Result := val_de(g_rien, 0, nil);
  avant := pile;
  case f.forme of
    f_entier, f_ecrire:
      begin
        if f.forme = f_entier then
          case k of
            cr: i := f.entier_r(entier_de(a[0]));
            cs: i := f.entier_s(entier_de(a[0]));
            cc: i := f.entier_c(entier_de(a[0]));
          end
        else
          case k of
            cr: i := f.ecrire_r(entier_de(a[0]), entier_de(a[1]));
            cs: i := f.ecrire_s(entier_de(a[0]), entier_de(a[1]));
            cc: i := f.ecrire_c(entier_de(a[0]), entier_de(a[1]));
          end;
        Result := ent(i);
      end;
    f_reel, f_ecrire_reel, f_double, f_ecrire_double:
      begin
        case f.forme of
          f_reel:
            case k of
              cr: d := f.reel_r(entier_de(a[0]));
              cs: d := f.reel_s(entier_de(a[0]));
              cc: d := f.reel_c(entier_de(a[0]));
            end;
          f_ecrire_reel:
            case k of
              cr: d := f.ecrire_reel_r(entier_de(a[0]), reel_de(a[1]));
              cs: d := f.ecrire_reel_s(entier_de(a[0]), reel_de(a[1]));
              cc: d := f.ecrire_reel_c(entier_de(a[0]), reel_de(a[1]));
            end;
          f_double:
            case k of
              cr: d := f.double_r(reel_de(a[0]));
              cs: d := f.double_s(reel_de(a[0]));
              cc: d := f.double_c(reel_de(a[0]));
            end;
          else
            case k of
              cr: d := f.ecrire_double_r(reel_de(a[0]), reel_de(a[1]));
              cs: d := f.ecrire_double_s(reel_de(a[0]), reel_de(a[1]));
              cc: d := f.ecrire_double_c(reel_de(a[0]), reel_de(a[1]));
            end;
        end;
        Result := rb(bits(d));
      end;
    f_simple, f_ecrire_simple:
      begin
        if f.forme = f_simple then
          case k of
            cs: s := f.simple_s(entier_de(a[0]));
            cc: s := f.simple_c(entier_de(a[0]));
          end
        else
          case k of
            cs: s := f.ecrire_simple_s(entier_de(a[0]), simple_de(a[1]));
            cc: s := f.ecrire_simple_c(entier_de(a[0]), simple_de(a[1]));
          end;
        Result := f32(bits32(s));
      end;
    f_nom, f_texte, f_nom_double, f_str, f_ecrire_str:
      begin
        case f.forme of
          f_nom:
            case k of
              cr: t := f.nom_r(entier_de(a[0]));
              cs: t := f.nom_s(entier_de(a[0]));
              cc: t := f.nom_c(entier_de(a[0]));
            end;
          f_texte:
            case k of
              cr: t := f.texte_r();
              cs: t := f.texte_s();
              cc: t := f.texte_c();
            end;
          f_nom_double:
            case k of
              cr: t := f.nom_double_r(reel_de(a[0]));
              cs: t := f.nom_double_s(reel_de(a[0]));
              cc: t := f.nom_double_c(reel_de(a[0]));
            end;
          f_str:
            case k of
              cs: t := f.str_s(a[0].t);
              cc: t := f.str_c(a[0].t);
            end;
          else
            case k of
              cs: t := f.ecrire_str_s(a[0].t, a[1].t);
              cc: t := f.ecrire_str_c(a[0].t, a[1].t);
            end;
        end;
        Result := txt(t);
      end;
    f_pointeur, f_pointeur_simple, f_ecrire_pointeur:
      begin
        case f.forme of
          f_pointeur:
            case k of
              cr: p := f.pointeur_r(entier_de(a[0]));
              cs: p := f.pointeur_s(entier_de(a[0]));
            end;
          f_pointeur_simple:
            case k of
              cs: p := f.pointeur_simple_s(entier_de(a[0]));
              cc: p := f.pointeur_simple_c(entier_de(a[0]));
            end;
          else
            p := f.ecrire_pointeur_r(entier_de(a[0]), PDouble(PtrUInt(a[1].q)));
        end;
        if f.forme = f_pointeur_simple then
          Result := val_de(g_pointeur_simple, PtrUInt(p), nil)
        else
          Result := val_de(g_pointeur_reel, PtrUInt(p), nil);
      end;
  end;
  ecart := pile - avant;
  apres(nom_membre(o, k), ecart);
end;

{ ---- What an answer must be ------------------------------------------------------ }

type
  { a_exact: the value (integers, the bits of reals, a real behind a pointer,
    texts by their characters); a_entre: an integer in [v, max]; a_lecture: an
    analog input reading, a real in [0, 256) in steps of 1/256 or its 23-column
    number text; a_statique: the text v, at one address in every convention;
    a_adresse: the text at address v.t. }
  SorteAttente = (a_exact, a_entre, a_lecture, a_statique, a_adresse);
  Attendu = record
    sorte: SorteAttente;
    v, max: Valeur;
  end;

function exact(const v: Valeur): Attendu; begin Result.sorte := a_exact; Result.v := v end;
function lecture: Attendu; begin Result.sorte := a_lecture end;
function statique(t: PAnsiChar): Attendu; begin Result.sorte := a_statique; Result.v := txt(t) end;
function a_l_adresse(t: PAnsiChar): Attendu; begin Result.sorte := a_adresse; Result.v := txt(t) end;

function entre(min, max: LongInt): Attendu;
begin
  Result.sorte := a_entre;
  Result.v := ent(min);
  Result.max := ent(max);
end;

{ What a result holds, with a pointer followed: its real, as bits. }
function contenu(const v: Valeur): Valeur;
begin
  case v.genre of
    g_pointeur_reel: Result := rb(PQWord(PtrUInt(v.q))^);
    g_pointeur_simple: Result := f32(PLongWord(PtrUInt(v.q))^);
    else Result := v;
  end;
end;

procedure verifier(const quoi: string; const a: Attendu; const brut: Valeur);
var
  v: Valeur;
  x: Double;
begin
  v := contenu(brut);
  if (v.genre = g_texte) and (v.t = nil) then
  begin
    echec(quoi, 'a null text');
    Exit;
  end;
  case a.sorte of
    a_exact, a_statique:
      if v.genre = g_texte then
      begin
        if string(v.t) <> string(a.v.t) then
          echec(quoi, '"' + string(v.t) + '", expected "' + string(a.v.t) + '"');
      end
      else if (v.genre <> a.v.genre) or (v.q <> a.v.q) then
        echec(quoi, valeur_texte(v) + ', expected ' + valeur_texte(a.v));
    a_entre:
      if (Int64(v.q) < Int64(a.v.q)) or (Int64(v.q) > Int64(a.max.q)) then
        echec(quoi, valeur_texte(v) + ', expected ' + valeur_texte(a.v) + ' to ' + valeur_texte(a.max));
    a_lecture:
      if v.genre = g_texte then
      begin
        if (Length(string(v.t)) <> 23) or (v.t[0] <> ' ') or (v.t[17] <> 'E') then
          echec(quoi, '"' + string(v.t) + '" is not the number text of an input reading');
      end
      else
      begin
        if v.genre = g_simple then
          x := simple_de(v)
        else
          x := reel_de(v);
        if (bits(x) shr 52 >= $7FF) or (x < 0) or (x >= 256) or (Frac(x * 256) <> 0) then
          echec(quoi, valeur_texte(v) + ' is not an analog input reading');
      end;
    a_adresse:
      if v.t <> a.v.t then
        echec(quoi, 'not the text at ' + hexa(PtrUInt(a.v.t), 2 * SizeOf(Pointer)));
  end;
end;

{ ---- The cases ------------------------------------------------------------------- }

type
  { The convention of a readback: the case's own (stdcall for a register case
    whose readback has no register member), or a fixed one. }
  Suite = (s_meme, s_registre, s_cdecl);
  Appel = record
    op: Operation;
    args: array[0..1] of Valeur;
    nargs: LongInt;
    attendu: Attendu;
    suite: Suite;
  end;
  Cas = record
    appel: Appel;
    relectures: array[0..2] of Appel;
    nrelectures: LongInt;
  end;

var
  tous: array of Cas;

function appel_de(o: Operation; const args: array of Valeur; const a: Attendu; s: Suite): Appel;
var
  i: LongInt;
begin
  Result.op := o;
  Result.nargs := Length(args);
  for i := 0 to High(args) do
    Result.args[i] := args[i];
  Result.attendu := a;
  Result.suite := s;
end;

procedure essai(o: Operation; const args: array of Valeur; const a: Attendu);
begin
  SetLength(tous, Length(tous) + 1);
  tous[High(tous)].appel := appel_de(o, args, a, s_meme);
  tous[High(tous)].nrelectures := 0;
end;

{ A readback after the last case's call, in the register convention unless
  said otherwise. }
procedure puis(o: Operation; const args: array of Valeur; const a: Attendu; s: Suite = s_registre);
begin
  with tous[High(tous)] do
  begin
    relectures[nrelectures] := appel_de(o, args, a, s);
    nrelectures := nrelectures + 1;
  end;
end;

const
  nan_q = $7FF8000000000123;              { a quiet NaN with a payload }
  nan_ind = QWord($FFF8000000000000);     { the x87's own NaN }
  nan_s = $7FF0000000000001;              { a signalling NaN }
  inf_p = $7FF0000000000000;
  inf_m = QWord($FFF0000000000000);
  grand = $7E37E43C8800759C;              { 1e300 }
  grand_m = QWord($FE37E43C8800759C);     { -1e300 }
  max_d = $7FEFFFFFFFFFFFFF;
  deux_63 = $43E0000000000000;            { 2^63, just outside the 64-bit integers }
  deux_64 = $43F0000000000000;
  sous_normal = $0000000000000001;
  r7777 = $429B8A3D;                      { the 32-bit real nearest 77.77 }
  r1_5 = $3FC00000;
  r0_1 = $3DCCCCCD;                       { the 32-bit real nearest 0.1 }
  rm777 = LongWord($C4424000);
  r777 = $44424000;
  r_avant = $45870C00;                    { reel_avant narrowed }

type
  Special = record
    nom: string[24];
    q: QWord;
    simple: LongWord;  { the 32-bit readback of the value stored }
  end;

const
  { NaNs, infinities and reals beyond the 64-bit integers select channel 0
    and raise nothing; each is stored bit for bit and narrowed quietly. }
  speciaux: array[0..9] of Special = (
    (nom: 'quiet NaN'; q: nan_q; simple: $7FC00000),
    (nom: 'the x87 NaN'; q: nan_ind; simple: $FFC00000),
    (nom: 'infinity'; q: inf_p; simple: $7F800000),
    (nom: 'minus infinity'; q: inf_m; simple: $FF800000),
    (nom: '1e300'; q: grand; simple: $7F800000),           { overflows when narrowed }
    (nom: '-1e300'; q: grand_m; simple: $FF800000),
    (nom: 'the largest real'; q: max_d; simple: $7F800000),
    (nom: 'the smallest subnormal'; q: sous_normal; simple: 0),  { underflows }
    (nom: '2^63'; q: deux_63; simple: $5F000000),
    (nom: '2^64'; q: deux_64; simple: $5F800000));
  { Those that are not a channel of their own. }
  canaux_speciaux = [0, 1, 2, 3, 4, 5, 8, 9];

var
  le_titre, la_description: PAnsiChar;
  nan_s_lu: QWord = nan_s;
  deux_et_demi: Double = 2.5;

procedure les_cas;
var
  i: LongInt;
begin
  { Native operations: sentinels out of range, negative channels included. }
  essai(o_ea, [ent(0)], entre(0, 255));
  essai(o_ea, [ent(6)], entre(0, 255));
  essai(o_ea, [ent(7)], exact(ent(777)));
  essai(o_ea, [ent(-1)], exact(ent(777)));
  essai(o_eb, [ent(9)], entre(0, 1));
  essai(o_eb, [ent(10)], exact(ent(0)));               { reads released }
  essai(o_rsa, [ent(1)], exact(ent(777)));
  essai(o_rsb, [ent(8)], exact(ent(0)));               { slot 8 reads 0 }
  essai(o_rsb, [ent(9)], exact(ent(777)));
  essai(o_rsb, [ent(-5)], exact(ent(777)));
  essai(o_ead, [ent(0)], lecture);
  essai(o_ead, [ent(6)], lecture);
  essai(o_ead, [ent(7)], exact(re(777)));
  essai(o_ead, [ent(-1)], exact(re(777)));
  essai(o_rsad, [ent(0)], exact(re(reel_avant)));
  essai(o_rsad, [ent(1)], exact(re(-777)));

  { Names: one static text in every convention. }
  essai(o_nea, [ent(0)], statique('joystick X'));
  essai(o_nea, [ent(6)], statique('joystick POV'));
  essai(o_nea, [ent(7)], statique(''));
  essai(o_nead, [ent(5)], statique('joystick V'));
  essai(o_nead, [ent(-1)], statique(''));
  essai(o_nsa, [ent(0)], statique('sortie analogique fictive'));
  essai(o_nsa, [ent(1)], statique(''));
  essai(o_nsad, [ent(0)], statique('sortie analogique fictive'));
  essai(o_neb, [ent(0)], statique('bouton 0'));
  essai(o_neb, [ent(10)], statique(''));
  essai(o_nsb, [ent(0)], statique('Verr. Majusc.'));
  essai(o_nsb, [ent(2)], statique('Arr'#$EA't D'#$E9'fil'));
  essai(o_nsb, [ent(3)], statique('CD ouvert'));
  essai(o_nsb, [ent(4)], statique(''));

  { Writes, and the register readback of what each stored. }
  essai(o_sa, [ent(0), ent(42)], exact(ent(0))); puis(o_rsa, [ent(0)], exact(ent(42)));
  essai(o_sa, [ent(0), ent(-7)], exact(ent(0))); puis(o_rsa, [ent(0)], exact(ent(-7)));
  essai(o_sa, [ent(1), ent(5)], exact(ent(777))); puis(o_rsa, [ent(0)], exact(ent(entier_avant)));
  essai(o_sb, [ent(5), ent(1)], exact(ent(777))); puis(o_rsb, [ent(5)], exact(ent(1)));
  essai(o_sb, [ent(7), ent(-3)], exact(ent(777))); puis(o_rsb, [ent(7)], exact(ent(-3)));
  essai(o_sb, [ent(8), ent(3)], exact(ent(777))); puis(o_rsb, [ent(8)], exact(ent(0)));
  essai(o_sb, [ent(9), ent(3)], exact(ent(777))); puis(o_rsb, [ent(9)], exact(ent(777)));
  essai(o_sad, [ent(0), re(2.5)], exact(re(2.5))); puis(o_rsad, [ent(0)], exact(re(2.5)));
  essai(o_sad, [ent(0), re(-0.0)], exact(re(-0.0))); puis(o_rsad, [ent(0)], exact(re(-0.0)));
  essai(o_sad, [ent(0), re(0.1)], exact(re(0.1))); puis(o_rsad, [ent(0)], exact(re(0.1)));
  essai(o_sad, [ent(1), re(9)], exact(re(-777))); puis(o_rsad, [ent(0)], exact(re(reel_avant)));

  { Identification: each form of the title and of the description gives one
    static text; the param forms are stdcall, whatever their argument. }
  essai(o_titre, [], statique('Gameport = joystick'));
  essai(o_detail, [], a_l_adresse(la_description));
  essai(o_titreparam, [ent(-1)], a_l_adresse(le_titre));
  essai(o_detailparam, [ent(12345)], a_l_adresse(la_description));
  essai(o_titreparamdouble, [re(2.5)], a_l_adresse(le_titre));
  essai(o_detailparamdouble, [re(-1e300)], a_l_adresse(la_description));

  { The real-argument family: channels rounded under the host's rounding
    mode, to nearest with ties to even. }
  essai(o_eadouble, [re(2.5)], lecture);
  essai(o_eadouble, [re(6.5)], lecture);
  essai(o_eadouble, [re(7.5)], exact(re(777)));
  essai(o_eadouble, [re(-0.6)], exact(re(777)));
  essai(o_rsadouble, [re(0.4)], exact(re(reel_avant)));
  essai(o_rsadouble, [re(0.6)], exact(re(-777)));
  essai(o_ebdouble, [re(12)], exact(re(0)));
  essai(o_rsbdouble, [re(4)], exact(re(entier_avant)));
  essai(o_rsbdouble, [re(8.5)], exact(re(0)));
  essai(o_rsbdouble, [re(9)], exact(re(777)));
  essai(o_neadouble, [re(6.4)], exact(txt('joystick POV')));
  essai(o_neadouble, [re(-0.5)], exact(txt('joystick X')));
  essai(o_nsadouble, [re(0.4)], exact(txt('sortie analogique fictive')));
  essai(o_nsadouble, [re(1)], exact(txt('')));
  essai(o_nebdouble, [re(8.5)], exact(txt('bouton 8')));
  essai(o_nebdouble, [re(9.5)], exact(txt('')));
  essai(o_nsbdouble, [re(1)], exact(txt('Verr. Num.')));
  { Two reals, channel first: a register member that took them the other way
    round would answer for the wrong channel. }
  essai(o_sadouble, [re(0), re(2.5)], exact(re(2.5))); puis(o_rsad, [ent(0)], exact(re(2.5)));
  essai(o_sadouble, [re(2.5), re(0)], exact(re(-777))); puis(o_rsad, [ent(0)], exact(re(reel_avant)));
  essai(o_sadouble, [re(0.4), re(0.1)], exact(re(0.1))); puis(o_rsad, [ent(0)], exact(re(0.1)));
  essai(o_sadouble, [re(1), re(2.5)], exact(re(-777))); puis(o_rsad, [ent(0)], exact(re(reel_avant)));
  essai(o_sbdouble, [re(5), re(8)], exact(re(777))); puis(o_rsb, [ent(5)], exact(ent(8)));
  essai(o_sbdouble, [re(8), re(5)], exact(re(777))); puis(o_rsb, [ent(5)], exact(ent(entier_avant)));
  essai(o_sbdouble, [re(4), re(1.5)], exact(re(777))); puis(o_rsb, [ent(4)], exact(ent(2)));
  essai(o_sbdouble, [re(6.5), re(0.5)], exact(re(777))); puis(o_rsb, [ent(6)], exact(ent(0)));
  essai(o_sbdouble, [re(7), re(4294967297.0)], exact(re(777))); puis(o_rsb, [ent(7)], exact(ent(1)));

  { The text family. }
  essai(o_eadstr, [txt('  3')], lecture);
  essai(o_eadstr, [txt(nil)], lecture);
  essai(o_eadstr, [txt('7')], exact(txt(' 7.77000000000000E+0002')));
  essai(o_neadstr, [txt('')], exact(txt('joystick X')));
  essai(o_neadstr, [txt('1.5')], exact(txt('joystick Z')));
  essai(o_nsadstr, [txt('0')], exact(txt('sortie analogique fictive')));
  essai(o_ebstr, [txt('10')], exact(txt(' 0.00000000000000E+0000')));
  essai(o_nebstr, [txt('2')], exact(txt('bouton 2')));
  essai(o_nebstr, [txt('1e1')], exact(txt('')));
  essai(o_nsbstr, [txt('3')], exact(txt('CD ouvert')));
  essai(o_sadstr, [txt('0'), txt('7.5')], exact(txt(' 7.50000000000000E+0000')));
  puis(o_rsad, [ent(0)], exact(re(7.5)));
  essai(o_sadstr, [txt('0'), txt('-0')], exact(txt('-0.00000000000000E+0000')));
  puis(o_rsad, [ent(0)], exact(re(-0.0)));
  essai(o_sadstr, [txt('0'), txt('  -12.5E-1')], exact(txt('-1.25000000000000E+0000')));
  puis(o_rsad, [ent(0)], exact(re(-1.25)));
  essai(o_sadstr, [txt('0'), txt('.5')], exact(txt(' 5.00000000000000E-0001')));
  puis(o_rsad, [ent(0)], exact(re(0.5)));
  essai(o_sadstr, [txt('1'), txt('5')], exact(txt('-7.77000000000000E+0002')));
  puis(o_rsad, [ent(0)], exact(re(reel_avant)));
  essai(o_sbstr, [txt('5'), txt('1')], exact(txt(' 7.77000000000000E+0002'))); puis(o_rsb, [ent(5)], exact(ent(1)));
  essai(o_sbstr, [txt('4.5'), txt('2.5')], exact(txt(' 7.77000000000000E+0002'))); puis(o_rsb, [ent(4)], exact(ent(2)));
  { Texts beyond the range of the reals. }
  essai(o_sadstr, [txt('0'), txt('1e400')], exact(txt('                   +Inf')));
  puis(o_rsad, [ent(0)], exact(rb(inf_p)));
  essai(o_sadstr, [txt('0'), txt('-1e400')], exact(txt('                   -Inf')));
  puis(o_rsad, [ent(0)], exact(rb(inf_m)));
  essai(o_sadstr, [txt('1e300'), txt('2.5')], exact(txt(' 2.50000000000000E+0000')));
  puis(o_rsad, [ent(0)], exact(re(2.5)));
  essai(o_sadstr, [txt('0'), txt('-1e-400')], exact(txt('-0.00000000000000E+0000')));
  puis(o_rsad, [ent(0)], exact(rb(QWord($8000000000000000))));
  essai(o_sadstr, [txt('0'), txt('1.7976931348623157e308')], exact(txt(' 1.79769313486232E+0308')));
  puis(o_rsad, [ent(0)], exact(rb(max_d)));

  { 32-bit reals: stdeas and ceas read nothing, always 77.77; a write is
    widened exactly and read back narrowed. }
  essai(o_eas, [ent(0)], exact(f32(r7777)));
  essai(o_eas, [ent(123)], exact(f32(r7777)));
  essai(o_eas, [ent(-1)], exact(f32(r7777)));
  essai(o_sas, [ent(0), f32(r1_5)], exact(f32(r1_5)));
  puis(o_rsad, [ent(0)], exact(re(1.5))); puis(o_rsas, [ent(0)], exact(f32(r1_5)), s_meme);
  puis(o_rsas, [ent(1)], exact(f32(rm777)), s_meme);
  essai(o_sas, [ent(0), f32(r0_1)], exact(f32(r0_1)));
  puis(o_rsad, [ent(0)], exact(re(0.100000001490116119384765625))); puis(o_rsas, [ent(0)], exact(f32(r0_1)), s_meme);
  puis(o_rsas, [ent(1)], exact(f32(rm777)), s_meme);
  essai(o_sas, [ent(3), f32(r1_5)], exact(f32(rm777)));
  puis(o_rsad, [ent(0)], exact(re(reel_avant))); puis(o_rsas, [ent(0)], exact(f32(r_avant)), s_meme);
  puis(o_rsas, [ent(1)], exact(f32(rm777)), s_meme);
  essai(o_sas, [ent(-1), f32(r0_1)], exact(f32(rm777)));
  puis(o_rsad, [ent(0)], exact(re(reel_avant))); puis(o_rsas, [ent(0)], exact(f32(r_avant)), s_meme);
  puis(o_rsas, [ent(1)], exact(f32(rm777)), s_meme);

  { Pointer results: the real behind the address. psad takes the channel in
    EAX and the address of the value in EDX; it reads the value and never
    writes it. A signalling NaN passes through psad in memory, every bit kept. }
  essai(o_pead, [ent(7)], exact(re(777)));
  essai(o_pead, [ent(0)], lecture);
  essai(o_peas, [ent(7)], exact(f32(r777)));
  essai(o_peas, [ent(0)], lecture);
  essai(o_psad, [ent(0), adr(@deux_et_demi)], exact(re(2.5))); puis(o_rsad, [ent(0)], exact(re(2.5)));
  essai(o_psad, [ent(1), adr(@deux_et_demi)], exact(re(-777))); puis(o_rsad, [ent(0)], exact(re(reel_avant)));
  essai(o_psad, [ent(0), adr(PDouble(@nan_s_lu))], exact(rb(nan_s)));

  { What a Pascal host can hold that raises when used: as a channel it selects
    channel 0, as a value it is stored bit for bit. }
  for i := Low(speciaux) to High(speciaux) do
  begin
    if i in canaux_speciaux then
    begin
      essai(o_sadouble, [rb(speciaux[i].q), re(2.5)], exact(re(2.5))); puis(o_rsad, [ent(0)], exact(re(2.5)));
      { The binary output write converts its value the same way: 0. }
      essai(o_sbdouble, [re(5), rb(speciaux[i].q)], exact(re(777))); puis(o_rsb, [ent(5)], exact(ent(0)));
    end;
    essai(o_sad, [ent(0), rb(speciaux[i].q)], exact(rb(speciaux[i].q)));
    puis(o_rsad, [ent(0)], exact(rb(speciaux[i].q)));
    puis(o_rsadouble, [re(0)], exact(rb(speciaux[i].q)), s_cdecl);
    puis(o_rsas, [ent(0)], exact(f32(speciaux[i].simple)), s_meme);
  end;
end;

{ The state every case starts from. }
procedure remettre;
var
  slot: LongInt;
begin
  sa(0, entier_avant);
  sad(0, reel_avant);
  for slot := 4 to 7 do
    sb(slot, entier_avant);
end;

function texte_appel(const a: Appel; k: Conv): string;
var
  i: LongInt;
begin
  Result := nom_membre(a.op, k) + '(';
  for i := 0 to a.nargs - 1 do
  begin
    if i > 0 then
      Result := Result + ', ';
    Result := Result + valeur_texte(a.args[i]);
  end;
  Result := Result + ')';
end;

{ The convention of a readback after a call in k. }
function conv_suite(const a: Appel; k: Conv): Conv;
begin
  case a.suite of
    s_registre: Result := cr;
    s_cdecl: Result := cc;
    else
    begin
      Result := k;
      if membre(a.op, k) = nil then
        Result := cs;
    end;
  end;
end;

{ Every case in every convention its family has; a pointer argument is read,
  never written. }
procedure tout_appeler;
var
  i, j: LongInt;
  k, kr: Conv;
  c: Cas;
  v: Valeur;
  statique_lu: PAnsiChar;
  premier: Boolean;
  quoi: string;
  avant_arg: QWord;
begin
  for i := 0 to High(tous) do
  begin
    c := tous[i];
    premier := True;
    for k := Low(Conv) to High(Conv) do
    begin
      if membre(c.appel.op, k) = nil then
        Continue;
      remettre;
      quoi := texte_appel(c.appel, k);
      avant_arg := 0;
      if c.appel.args[1].genre = g_pointeur_reel then
        avant_arg := PQWord(PtrUInt(c.appel.args[1].q))^;
      v := appeler(c.appel.op, k, Slice(c.appel.args, c.appel.nargs));
      verifier(quoi, c.appel.attendu, v);
      if (c.appel.args[1].genre = g_pointeur_reel) and (PQWord(PtrUInt(c.appel.args[1].q))^ <> avant_arg) then
        echec(quoi, 'the value behind the pointer argument changed');
      if c.appel.attendu.sorte = a_statique then
      begin
        if premier then
          statique_lu := v.t
        else if v.t <> statique_lu then
          echec(quoi, 'another convention returned this text at another address');
      end;
      premier := False;
      for j := 0 to c.nrelectures - 1 do
      begin
        kr := conv_suite(c.relectures[j], k);
        verifier(quoi + ', then ' + texte_appel(c.relectures[j], kr), c.relectures[j].attendu,
                 appeler(c.relectures[j].op, kr, Slice(c.relectures[j].args, c.relectures[j].nargs)));
      end;
    end;
  end;
end;

{ ---- What a Pascal host writes around the DLL's reals ------------------------------ }

{ In 32 bits a real literal is Extended (10 bytes), so a Double readback
  never equals the literal 0.1; the forms the guide gives compare equal in
  both bitnesses. }
procedure comparer_aux_litteraux;
const
  dixieme: Double = 0.1;
begin
  sad(0, 0.1);
  if not (rsad(0) = Double(0.1)) then
    echec('rsad(0) = Double(0.1)', 'false after sad(0, 0.1)');
  if not (rsad(0) = dixieme) then
    echec('rsad(0) = dixieme, a Double typed constant', 'false after sad(0, 0.1)');
{$IFDEF CPU386}
  if rsad(0) = 0.1 then
    echec('rsad(0) = 0.1', 'true in 32 bits: the literal is no longer Extended');
{$ELSE}
  if not (rsad(0) = 0.1) then
    echec('rsad(0) = 0.1', 'false in 64 bits');
{$ENDIF}
end;

{ A signalling NaN stored with psad, read back by rsad: unmasked, its store
  into a Double raises nothing, leaves the variable as it was (32 bits) and
  the exception comes at the next floating-point instruction; masked around
  the call, it is read quietly (the quiet NaN of its payload in 32 bits,
  itself in 64 bits) and nothing is left pending. }
procedure lire_un_nan_signalant;
const
{$IFDEF CPU386}
  lu_masque = $7FF8000000000001;
  lu_demasque = $3FF8000000000000;  { 1.5, as the variable was }
{$ELSE}
  lu_masque = nan_s;
  lu_demasque = nan_s;
{$ENDIF}
var
  lu, somme: Double;
  masque: TFPUExceptionMask;
  levee: Boolean;
begin
  psad(0, PDouble(@nan_s_lu));
  masque := SetExceptionMask(GetExceptionMask + [exInvalidOp]);
  lu := rsad(0);
  ClearExceptions(False);
  SetExceptionMask(masque);
  if bits(lu) <> lu_masque then
    echec('rsad(0) of a signalling NaN, masked', 'read ' + hexa(bits(lu), 16) + ', expected ' + hexa(lu_masque, 16));
  somme := 1.5;
  somme := somme * 2;
  if bits(somme) <> bits(3.0) then
    echec('after reading a signalling NaN masked', 'the next operation went wrong');

  lu := 1.5;
  levee := False;
  try
    lu := rsad(0);
  except
    on EInvalidOp do
      levee := True;
  end;
  if levee then
    echec('rsad(0) of a signalling NaN, unmasked', 'the store into a Double raised');
  if bits(lu) <> lu_demasque then
    echec('rsad(0) of a signalling NaN, unmasked', 'the variable holds ' + hexa(bits(lu), 16) + ', expected ' +
          hexa(lu_demasque, 16));
  try
    somme := lu + 1;
  except
    on EInvalidOp do
      levee := True;
  end;
  if not levee then
    echec('rsad(0) of a signalling NaN, unmasked', 'the next floating-point operation raised nothing');
  { The x87 as the program started, the entry the failed store left
    included. }
  asm
    fninit
  end;
  Set8087CW(cw_hote);
  SetMXCSR(mxcsr_hote);
  remettre;
end;

{ ---- The whole run ----------------------------------------------------------------- }

begin
  cw_hote := Get8087CW;
  mxcsr_hote := GetMXCSR;
  if cw_hote <> cw_pascal then
    echec('host', 'x87 control word ' + hexa(cw_hote, 4) + ' is not Free Pascal''s ' + hexa(cw_pascal, 4));
  if mxcsr_hote and $FFC0 <> mxcsr_pascal then
    echec('host', 'MXCSR ' + hexa(mxcsr_hote, 4) + ' is not Free Pascal''s ' + hexa(mxcsr_pascal, 4));

  le_titre := titre;
  la_description := detail;
  if (la_description = nil) or (la_description[0] = #0) then
    echec('detail', 'no description text');
  les_cas;
  tout_appeler;

  if nappeles <> 111 then
    echec('coverage', entier_texte(nappeles) + ' exports called, not 111');
  comparer_aux_litteraux;
  lire_un_nan_signalant;
  if echecs <> 0 then
  begin
    WriteLn(echecs, ' failure(s)');
    Halt(1);
  end;
  WriteLn('all ', nappeles, ' exports answered as expected (', {$IFDEF CPU64}'64'{$ELSE}'32'{$ENDIF}, ' bits),',
          ' ', Length(tous), ' cases');
end.
