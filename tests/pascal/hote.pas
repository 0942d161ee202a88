{ A Free Pascal host of gameport.dll through the generated unit gameport.pas,
  32 or 64 bits: all the exports, called as the unit declares them, under Free
  Pascal's own floating-point settings (invalid operation, zero divide and
  overflow unmasked). Each family is a table of named cases. Every call is
  checked for its answer, for the stack pointer the caller sees afterwards (a
  convention declared wrongly leaves it off) and for the host's floating-point
  control words. Prints every failure and exits with 1 if there was one.

  The calls go through procedural variables of each shape and convention; the
  compiler accepts a function of the unit for one only when the unit declares
  the same convention. Without a joystick (as under Wine) the inputs read 0:
  the cases accept any reading in range, and test the exact answers of the
  outputs, names, sentinels, texts and reals. The binary outputs 0 to 3 drive
  the keyboard lights and the CD tray, so writes go to slots 4 to 9 only. }
program hote;

{$ASMMODE intel}

uses
  gameport;

type
  Conv = (cr, cs, cc);  { register, stdcall, cdecl }

const
  prefixes: array[Conv] of string[3] = ('', 'std', 'c');
  { The exception masks Free Pascal starts with: invalid operation, zero divide
    and overflow unmasked. }
  cw_pascal = $1332;
{$IFDEF CPU64}
  mxcsr_pascal = $1900;
{$ENDIF}
  { What every write test stores first, so that a readback shows the write. }
  entier_avant = 4321;
  reel_avant = 4321.5;

var
  echecs: LongInt = 0;
  appeles: array[0..199] of string[24];
  nappeles: LongInt = 0;
  cw_hote: Word;
{$IFDEF CPU64}
  mxcsr_hote: LongWord;
{$ENDIF}

{ ---- Checks -------------------------------------------------------------------- }

{ The caller's stack pointer, as it was before this call. }
function pile: PtrUInt; assembler; nostackframe;
asm
{$IFDEF CPU64}
  lea rax, [rsp + 8]
{$ELSE}
  lea eax, [esp + 4]
{$ENDIF}
end;

function entier_texte(n: Int64): string;
var
  t: string;
begin
  Str(n, t);
  entier_texte := t;
end;

function hexa(q: QWord; chiffres: LongInt): string;
const
  c: array[0..15] of Char = '0123456789ABCDEF';
var
  i: LongInt;
begin
  hexa := '';
  for i := 1 to chiffres do
  begin
    hexa := c[q and 15] + hexa;
    q := q shr 4;
  end;
  hexa := '$' + hexa;
end;

{ The bits of a real, and the real of some bits (returned in ST(0) in 32 bits,
  which a signalling NaN could not pass under the unmasked invalid operation). }
function bits(x: Double): QWord; begin bits := PQWord(@x)^ end;
function bits32(x: Single): LongWord; begin bits32 := PLongWord(@x)^ end;
function reel(b: QWord): Double; begin reel := PDouble(@b)^ end;
function simple(b: LongWord): Single; begin simple := PSingle(@b)^ end;

procedure echec(const quoi, detail: string);
begin
  WriteLn('FAIL: ', quoi, ': ', detail);
  echecs := echecs + 1;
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
{$IFDEF CPU64}
  if GetMXCSR and $FFC0 <> mxcsr_hote and $FFC0 then
    echec(nom, 'MXCSR ' + hexa(GetMXCSR, 4) + ', was ' + hexa(mxcsr_hote, 4));
{$ENDIF}
end;

{ Reals are compared bit for bit: a NaN must never reach a comparison, which
  raises the unmasked invalid-operation exception. }
procedure reel_attendu(const quoi: string; obtenu, attendu: QWord);
begin
  if obtenu <> attendu then
    echec(quoi, 'real ' + hexa(obtenu, 16) + ', expected ' + hexa(attendu, 16));
end;

procedure simple_attendu(const quoi: string; obtenu, attendu: LongWord);
begin
  if obtenu <> attendu then
    echec(quoi, '32-bit real ' + hexa(obtenu, 8) + ', expected ' + hexa(attendu, 8));
end;

procedure entier_attendu(const quoi: string; obtenu, attendu: Int64);
begin
  if obtenu <> attendu then
    echec(quoi, entier_texte(obtenu) + ', expected ' + entier_texte(attendu));
end;

procedure texte_attendu(const quoi: string; obtenu: PAnsiChar; const attendu: string);
begin
  if obtenu = nil then
    echec(quoi, 'a null text')
  else if string(obtenu) <> attendu then
    echec(quoi, '"' + string(obtenu) + '", expected "' + attendu + '"');
end;

{ An analog input read as a real: within [0, 256) in steps of 1/256, whatever
  the joystick does. }
procedure lecture_attendue(const quoi: string; x: Double);
begin
  if (bits(x) shr 52 >= $7FF) or (x < 0) or (x >= 256) or (Frac(x * 256) <> 0) then
    echec(quoi, 'real ' + hexa(bits(x), 16) + ' is not an analog input reading');
end;

{ The same as a number text: 23 columns, a blank sign column. }
procedure texte_lecture_attendu(const quoi: string; t: PAnsiChar);
begin
  if (t = nil) or (Length(string(t)) <> 23) or (t[0] <> ' ') or (t[17] <> 'E') then
    echec(quoi, 'not the number text of an input reading');
end;

{ The state every write test starts from. }
procedure remettre;
var
  slot: LongInt;
begin
  sa(0, entier_avant);
  sad(0, reel_avant);
  for slot := 4 to 7 do
    sb(slot, entier_avant);
end;

{ ---- One procedural type per shape and convention -------------------------------- }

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

{ ---- Native operations and their stdcall and cdecl twins ------------------------ }

type
  { An integer read whose answer lies in [min, max]. }
  CasEntier = record
    nom: string[8];
    r: EntierReg; s: EntierStd; c: EntierCdecl;  { s nil: no stdcall member }
    canal, min, max: LongInt;
  end;

const
  entiers: array[0..9] of CasEntier = (
    (nom: 'ea'; r: @ea; s: @stdea; c: @cea; canal: 0; min: 0; max: 255),
    (nom: 'ea'; r: @ea; s: @stdea; c: @cea; canal: 6; min: 0; max: 255),
    (nom: 'ea'; r: @ea; s: @stdea; c: @cea; canal: 7; min: 777; max: 777),
    (nom: 'ea'; r: @ea; s: @stdea; c: @cea; canal: -1; min: 777; max: 777),
    (nom: 'eb'; r: @eb; s: @stdeb; c: @ceb; canal: 9; min: 0; max: 1),
    (nom: 'eb'; r: @eb; s: @stdeb; c: @ceb; canal: 10; min: 0; max: 0),     { reads released }
    (nom: 'rsa'; r: @rsa; s: nil; c: @crsa; canal: 1; min: 777; max: 777),
    (nom: 'rsb'; r: @rsb; s: @stdrsb; c: @crsb; canal: 8; min: 0; max: 0),  { slot 8 reads 0 }
    (nom: 'rsb'; r: @rsb; s: @stdrsb; c: @crsb; canal: 9; min: 777; max: 777),
    (nom: 'rsb'; r: @rsb; s: @stdrsb; c: @crsb; canal: -5; min: 777; max: 777));

procedure lectures_entieres;
var
  i: LongInt;
  k: Conv;
  e: CasEntier;
  obtenu: LongInt;
  avant: PtrUInt;
  ecart: PtrInt;
begin
  for i := Low(entiers) to High(entiers) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := entiers[i];
      if (k = cs) and (e.s = nil) then
        Continue;
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal);
        cs: obtenu := e.s(e.canal);
        cc: obtenu := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      if (obtenu < e.min) or (obtenu > e.max) then
        echec(prefixes[k] + e.nom + '(' + entier_texte(e.canal) + ')', entier_texte(obtenu) +
              ', expected ' + entier_texte(e.min) + ' to ' + entier_texte(e.max));
    end;
end;

type
  CasNom = record
    nom: string[8];
    r: NomReg; s: NomStd; c: NomCdecl;
    canal: LongInt;
    texte: string[32];
  end;

const
  noms: array[0..13] of CasNom = (
    (nom: 'nea'; r: @nea; s: @stdnea; c: @cnea; canal: 0; texte: 'joystick X'),
    (nom: 'nea'; r: @nea; s: @stdnea; c: @cnea; canal: 6; texte: 'joystick POV'),
    (nom: 'nea'; r: @nea; s: @stdnea; c: @cnea; canal: 7; texte: ''),
    (nom: 'nead'; r: @nead; s: @stdnead; c: @cnead; canal: 5; texte: 'joystick V'),
    (nom: 'nead'; r: @nead; s: @stdnead; c: @cnead; canal: -1; texte: ''),
    (nom: 'nsa'; r: @nsa; s: @stdnsa; c: @cnsa; canal: 0; texte: 'sortie analogique fictive'),
    (nom: 'nsa'; r: @nsa; s: @stdnsa; c: @cnsa; canal: 1; texte: ''),
    (nom: 'nsad'; r: @nsad; s: @stdnsad; c: @cnsad; canal: 0; texte: 'sortie analogique fictive'),
    (nom: 'neb'; r: @neb; s: @stdneb; c: @cneb; canal: 0; texte: 'bouton 0'),
    (nom: 'neb'; r: @neb; s: @stdneb; c: @cneb; canal: 10; texte: ''),
    (nom: 'nsb'; r: @nsb; s: @stdnsb; c: @cnsb; canal: 0; texte: 'Verr. Majusc.'),
    (nom: 'nsb'; r: @nsb; s: @stdnsb; c: @cnsb; canal: 2; texte: 'Arr'#$EA't D'#$E9'fil'),
    (nom: 'nsb'; r: @nsb; s: @stdnsb; c: @cnsb; canal: 3; texte: 'CD ouvert'),
    (nom: 'nsb'; r: @nsb; s: @stdnsb; c: @cnsb; canal: 4; texte: ''));

{ Names: the text, and one and the same static text in every convention. }
procedure noms_des_canaux;
var
  i: LongInt;
  k: Conv;
  e: CasNom;
  obtenu: array[Conv] of PAnsiChar;
  avant: PtrUInt;
  ecart: PtrInt;
begin
  for i := Low(noms) to High(noms) do
  begin
    e := noms[i];
    for k := Low(Conv) to High(Conv) do
    begin
      avant := pile;
      case k of
        cr: obtenu[k] := e.r(e.canal);
        cs: obtenu[k] := e.s(e.canal);
        cc: obtenu[k] := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      texte_attendu(prefixes[k] + e.nom + '(' + entier_texte(e.canal) + ')', obtenu[k], e.texte);
    end;
    if (obtenu[cs] <> obtenu[cr]) or (obtenu[cc] <> obtenu[cr]) then
      echec(e.nom + '(' + entier_texte(e.canal) + ')', 'the conventions return different texts');
  end;
end;

type
  CasReel = record
    nom: string[8];
    r: ReelReg; s: ReelStd; c: ReelCdecl;
    canal: LongInt;
    lecture: Boolean;  { an input reading; else exactly attendu }
    attendu: Double;
  end;

const
  reels: array[0..5] of CasReel = (
    (nom: 'ead'; r: @ead; s: @stdead; c: @cead; canal: 0; lecture: True; attendu: 0),
    (nom: 'ead'; r: @ead; s: @stdead; c: @cead; canal: 6; lecture: True; attendu: 0),
    (nom: 'ead'; r: @ead; s: @stdead; c: @cead; canal: 7; lecture: False; attendu: 777),
    (nom: 'ead'; r: @ead; s: @stdead; c: @cead; canal: -1; lecture: False; attendu: 777),
    (nom: 'rsad'; r: @rsad; s: @stdrsad; c: @crsad; canal: 0; lecture: False; attendu: reel_avant),
    (nom: 'rsad'; r: @rsad; s: @stdrsad; c: @crsad; canal: 1; lecture: False; attendu: -777));

procedure lectures_reelles;
var
  i: LongInt;
  k: Conv;
  e: CasReel;
  obtenu: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  remettre;
  for i := Low(reels) to High(reels) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := reels[i];
      quoi := prefixes[k] + e.nom + '(' + entier_texte(e.canal) + ')';
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal);
        cs: obtenu := e.s(e.canal);
        cc: obtenu := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      if e.lecture then
        lecture_attendue(quoi, obtenu)
      else
        reel_attendu(quoi, bits(obtenu), bits(e.attendu));
    end;
end;

type
  { A write, then the register readback of what it should have set. }
  CasEcriture = record
    nom: string[8];
    r: EcrireReg; s: EcrireStd; c: EcrireCdecl;
    relire: EntierReg;
    canal, valeur, reponse, lu, relu: LongInt;
  end;

const
  ecritures: array[0..6] of CasEcriture = (
    (nom: 'sa'; r: @sa; s: @stdsa; c: @csa; relire: @rsa; canal: 0; valeur: 42; reponse: 0; lu: 0; relu: 42),
    (nom: 'sa'; r: @sa; s: @stdsa; c: @csa; relire: @rsa; canal: 0; valeur: -7; reponse: 0; lu: 0; relu: -7),
    (nom: 'sa'; r: @sa; s: @stdsa; c: @csa; relire: @rsa; canal: 1; valeur: 5; reponse: 777; lu: 0; relu: entier_avant),
    (nom: 'sb'; r: @sb; s: @stdsb; c: @csb; relire: @rsb; canal: 5; valeur: 1; reponse: 777; lu: 5; relu: 1),
    (nom: 'sb'; r: @sb; s: @stdsb; c: @csb; relire: @rsb; canal: 7; valeur: -3; reponse: 777; lu: 7; relu: -3),
    (nom: 'sb'; r: @sb; s: @stdsb; c: @csb; relire: @rsb; canal: 8; valeur: 3; reponse: 777; lu: 8; relu: 0),
    (nom: 'sb'; r: @sb; s: @stdsb; c: @csb; relire: @rsb; canal: 9; valeur: 3; reponse: 777; lu: 9; relu: 777));

procedure ecritures_entieres;
var
  i: LongInt;
  k: Conv;
  e: CasEcriture;
  obtenu: LongInt;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(ecritures) to High(ecritures) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := ecritures[i];
      quoi := prefixes[k] + e.nom + '(' + entier_texte(e.canal) + ', ' + entier_texte(e.valeur) + ')';
      remettre;
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal, e.valeur);
        cs: obtenu := e.s(e.canal, e.valeur);
        cc: obtenu := e.c(e.canal, e.valeur);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      entier_attendu(quoi, obtenu, e.reponse);
      entier_attendu(quoi + ', then the readback of ' + entier_texte(e.lu), e.relire(e.lu), e.relu);
    end;
end;

type
  CasEcritureReelle = record
    canal: LongInt;
    valeur, reponse, relu: Double;
  end;

const
  sads: record r: EcrireReelReg; s: EcrireReelStd; c: EcrireReelCdecl end = (r: @sad; s: @stdsad; c: @csad);
  ecritures_reelles: array[0..3] of CasEcritureReelle = (
    (canal: 0; valeur: 2.5; reponse: 2.5; relu: 2.5),
    (canal: 0; valeur: -0.0; reponse: -0.0; relu: -0.0),
    (canal: 0; valeur: 0.1; reponse: 0.1; relu: 0.1),
    (canal: 1; valeur: 9.0; reponse: -777; relu: reel_avant));

procedure ecriture_reelle;
var
  i: LongInt;
  k: Conv;
  e: CasEcritureReelle;
  obtenu: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(ecritures_reelles) to High(ecritures_reelles) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := ecritures_reelles[i];
      quoi := prefixes[k] + 'sad(' + entier_texte(e.canal) + ', ' + hexa(bits(e.valeur), 16) + ')';
      remettre;
      avant := pile;
      case k of
        cr: obtenu := sads.r(e.canal, e.valeur);
        cs: obtenu := sads.s(e.canal, e.valeur);
        cc: obtenu := sads.c(e.canal, e.valeur);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sad', ecart);
      reel_attendu(quoi, bits(obtenu), bits(e.reponse));
      reel_attendu(quoi + ', then rsad(0)', bits(rsad(0)), bits(e.relu));
    end;
end;

{ ---- Identification texts ------------------------------------------------------- }

const
  titres: record r: TexteReg; s: TexteStd; c: TexteCdecl end = (r: @titre; s: @stdtitre; c: @ctitre);
  details: record r: TexteReg; s: TexteStd; c: TexteCdecl end = (r: @detail; s: @stddetail; c: @cdetail);

{ Every form of the title gives one static text, and every form of the
  description another; the param forms are stdcall, whatever their argument. }
procedure identification;
var
  k: Conv;
  t, d, obtenu: PAnsiChar;
  avant: PtrUInt;
  ecart: PtrInt;
begin
  t := titre;
  d := detail;
  apres('titre', 0);
  apres('detail', 0);
  texte_attendu('titre', t, 'Gameport = joystick');
  if (d = nil) or (d[0] = #0) then
    echec('detail', 'no description text');
  for k := Low(Conv) to High(Conv) do
  begin
    avant := pile;
    case k of
      cr: obtenu := titres.r();
      cs: obtenu := titres.s();
      cc: obtenu := titres.c();
    end;
    ecart := pile - avant;
    apres(prefixes[k] + 'titre', ecart);
    if obtenu <> t then
      echec(prefixes[k] + 'titre', 'not the title text');
    avant := pile;
    case k of
      cr: obtenu := details.r();
      cs: obtenu := details.s();
      cc: obtenu := details.c();
    end;
    ecart := pile - avant;
    apres(prefixes[k] + 'detail', ecart);
    if obtenu <> d then
      echec(prefixes[k] + 'detail', 'not the description text');
  end;
  avant := pile;
  obtenu := titreparam(-1);
  ecart := pile - avant;
  apres('titreparam', ecart);
  if obtenu <> t then
    echec('titreparam(-1)', 'not the title text');
  avant := pile;
  obtenu := detailparam(12345);
  ecart := pile - avant;
  apres('detailparam', ecart);
  if obtenu <> d then
    echec('detailparam(12345)', 'not the description text');
  avant := pile;
  obtenu := titreparamdouble(2.5);
  ecart := pile - avant;
  apres('titreparamdouble', ecart);
  if obtenu <> t then
    echec('titreparamdouble(2.5)', 'not the title text');
  avant := pile;
  obtenu := detailparamdouble(-1e300);
  ecart := pile - avant;
  apres('detailparamdouble', ecart);
  if obtenu <> d then
    echec('detailparamdouble(-1e300)', 'not the description text');
end;

{ ---- Real-argument family ------------------------------------------------------- }

type
  CasDouble = record
    nom: string[12];
    r: DoubleReg; s: DoubleStd; c: DoubleCdecl;
    canal: Double;
    lecture: Boolean;
    attendu: Double;
  end;

const
  { Channels are rounded under the host's rounding mode: to nearest, ties to even. }
  doubles: array[0..9] of CasDouble = (
    (nom: 'eadouble'; r: @eadouble; s: @stdeadouble; c: @ceadouble; canal: 2.5; lecture: True; attendu: 0),
    (nom: 'eadouble'; r: @eadouble; s: @stdeadouble; c: @ceadouble; canal: 6.5; lecture: True; attendu: 0),
    (nom: 'eadouble'; r: @eadouble; s: @stdeadouble; c: @ceadouble; canal: 7.5; lecture: False; attendu: 777),
    (nom: 'eadouble'; r: @eadouble; s: @stdeadouble; c: @ceadouble; canal: -0.6; lecture: False; attendu: 777),
    (nom: 'rsadouble'; r: @rsadouble; s: @stdrsadouble; c: @crsadouble; canal: 0.4; lecture: False; attendu: reel_avant),
    (nom: 'rsadouble'; r: @rsadouble; s: @stdrsadouble; c: @crsadouble; canal: 0.6; lecture: False; attendu: -777),
    (nom: 'ebdouble'; r: @ebdouble; s: @stdebdouble; c: @cebdouble; canal: 12.0; lecture: False; attendu: 0),
    (nom: 'rsbdouble'; r: @rsbdouble; s: @stdrsbdouble; c: @crsbdouble; canal: 4.0; lecture: False; attendu: entier_avant),
    (nom: 'rsbdouble'; r: @rsbdouble; s: @stdrsbdouble; c: @crsbdouble; canal: 8.5; lecture: False; attendu: 0),
    (nom: 'rsbdouble'; r: @rsbdouble; s: @stdrsbdouble; c: @crsbdouble; canal: 9.0; lecture: False; attendu: 777));

procedure lectures_doubles;
var
  i: LongInt;
  k: Conv;
  e: CasDouble;
  obtenu: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  remettre;
  for i := Low(doubles) to High(doubles) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := doubles[i];
      quoi := prefixes[k] + e.nom + '(' + hexa(bits(e.canal), 16) + ')';
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal);
        cs: obtenu := e.s(e.canal);
        cc: obtenu := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      if e.lecture then
        lecture_attendue(quoi, obtenu)
      else
        reel_attendu(quoi, bits(obtenu), bits(e.attendu));
    end;
end;

type
  CasNomDouble = record
    nom: string[12];
    r: NomDoubleReg; s: NomDoubleStd; c: NomDoubleCdecl;
    canal: Double;
    texte: string[32];
  end;

const
  noms_doubles: array[0..6] of CasNomDouble = (
    (nom: 'neadouble'; r: @neadouble; s: @stdneadouble; c: @cneadouble; canal: 6.4; texte: 'joystick POV'),
    (nom: 'neadouble'; r: @neadouble; s: @stdneadouble; c: @cneadouble; canal: -0.5; texte: 'joystick X'),
    (nom: 'nsadouble'; r: @nsadouble; s: @stdnsadouble; c: @cnsadouble; canal: 0.4; texte: 'sortie analogique fictive'),
    (nom: 'nsadouble'; r: @nsadouble; s: @stdnsadouble; c: @cnsadouble; canal: 1.0; texte: ''),
    (nom: 'nebdouble'; r: @nebdouble; s: @stdnebdouble; c: @cnebdouble; canal: 8.5; texte: 'bouton 8'),
    (nom: 'nebdouble'; r: @nebdouble; s: @stdnebdouble; c: @cnebdouble; canal: 9.5; texte: ''),
    (nom: 'nsbdouble'; r: @nsbdouble; s: @stdnsbdouble; c: @cnsbdouble; canal: 1.0; texte: 'Verr. Num.'));

procedure noms_doubles_des_canaux;
var
  i: LongInt;
  k: Conv;
  e: CasNomDouble;
  obtenu: PAnsiChar;
  avant: PtrUInt;
  ecart: PtrInt;
begin
  for i := Low(noms_doubles) to High(noms_doubles) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := noms_doubles[i];
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal);
        cs: obtenu := e.s(e.canal);
        cc: obtenu := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      texte_attendu(prefixes[k] + e.nom + '(' + hexa(bits(e.canal), 16) + ')', obtenu, e.texte);
    end;
end;

type
  { A two-real write, channel first, then the readback of what it set: rsad
    for the analog output, rsb of the slot for the binary outputs. A register
    member that took its two reals in the other order would answer for the
    wrong channel. }
  CasEcritureDouble = record
    nom: string[12];
    r: EcrireDoubleReg; s: EcrireDoubleStd; c: EcrireDoubleCdecl;
    canal, valeur, reponse: Double;
    lu: LongInt;  { the slot read back; -1 for the analog output }
    relu: Double;
  end;

const
  ecritures_doubles: array[0..8] of CasEcritureDouble = (
    (nom: 'sadouble'; r: @sadouble; s: @stdsadouble; c: @csadouble; canal: 0; valeur: 2.5; reponse: 2.5; lu: -1; relu: 2.5),
    (nom: 'sadouble'; r: @sadouble; s: @stdsadouble; c: @csadouble; canal: 2.5; valeur: 0; reponse: -777; lu: -1; relu: reel_avant),
    (nom: 'sadouble'; r: @sadouble; s: @stdsadouble; c: @csadouble; canal: 0.4; valeur: 0.1; reponse: 0.1; lu: -1; relu: 0.1),
    (nom: 'sadouble'; r: @sadouble; s: @stdsadouble; c: @csadouble; canal: 1.0; valeur: 2.5; reponse: -777; lu: -1; relu: reel_avant),
    (nom: 'sbdouble'; r: @sbdouble; s: @stdsbdouble; c: @csbdouble; canal: 5; valeur: 8; reponse: 777; lu: 5; relu: 8),
    (nom: 'sbdouble'; r: @sbdouble; s: @stdsbdouble; c: @csbdouble; canal: 8; valeur: 5; reponse: 777; lu: 5; relu: entier_avant),
    (nom: 'sbdouble'; r: @sbdouble; s: @stdsbdouble; c: @csbdouble; canal: 4; valeur: 1.5; reponse: 777; lu: 4; relu: 2),
    (nom: 'sbdouble'; r: @sbdouble; s: @stdsbdouble; c: @csbdouble; canal: 6.5; valeur: 0.5; reponse: 777; lu: 6; relu: 0),
    (nom: 'sbdouble'; r: @sbdouble; s: @stdsbdouble; c: @csbdouble; canal: 7; valeur: 4294967297.0; reponse: 777; lu: 7; relu: 1));

procedure ecritures_reelles_doubles;
var
  i: LongInt;
  k: Conv;
  e: CasEcritureDouble;
  obtenu, relu: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(ecritures_doubles) to High(ecritures_doubles) do
    for k := Low(Conv) to High(Conv) do
    begin
      e := ecritures_doubles[i];
      quoi := prefixes[k] + e.nom + '(' + hexa(bits(e.canal), 16) + ', ' + hexa(bits(e.valeur), 16) + ')';
      remettre;
      avant := pile;
      case k of
        cr: obtenu := e.r(e.canal, e.valeur);
        cs: obtenu := e.s(e.canal, e.valeur);
        cc: obtenu := e.c(e.canal, e.valeur);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      reel_attendu(quoi, bits(obtenu), bits(e.reponse));
      if e.lu < 0 then
        relu := rsad(0)
      else
        relu := rsb(e.lu);
      reel_attendu(quoi + ', then the readback', bits(relu), bits(e.relu));
    end;
end;

{ ---- Text family ---------------------------------------------------------------- }

type
  CasStr = record
    nom: string[12];
    s: StrStd; c: StrCdecl;
    canal: PAnsiChar;
    texte: string[32];  { '*': the number text of an input reading }
  end;

const
  strs: array[0..9] of CasStr = (
    (nom: 'eadstr'; s: @stdeadstr; c: @ceadstr; canal: '  3'; texte: '*'),
    (nom: 'eadstr'; s: @stdeadstr; c: @ceadstr; canal: nil; texte: '*'),
    (nom: 'eadstr'; s: @stdeadstr; c: @ceadstr; canal: '7'; texte: ' 7.77000000000000E+0002'),
    (nom: 'neadstr'; s: @stdneadstr; c: @cneadstr; canal: ''; texte: 'joystick X'),
    (nom: 'neadstr'; s: @stdneadstr; c: @cneadstr; canal: '1.5'; texte: 'joystick Z'),
    (nom: 'nsadstr'; s: @stdnsadstr; c: @cnsadstr; canal: '0'; texte: 'sortie analogique fictive'),
    (nom: 'ebstr'; s: @stdebstr; c: @cebstr; canal: '10'; texte: ' 0.00000000000000E+0000'),
    (nom: 'nebstr'; s: @stdnebstr; c: @cnebstr; canal: '2'; texte: 'bouton 2'),
    (nom: 'nebstr'; s: @stdnebstr; c: @cnebstr; canal: '1e1'; texte: ''),
    (nom: 'nsbstr'; s: @stdnsbstr; c: @cnsbstr; canal: '3'; texte: 'CD ouvert'));

procedure textes;
var
  i: LongInt;
  k: Conv;
  e: CasStr;
  obtenu: PAnsiChar;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(strs) to High(strs) do
    for k := cs to cc do
    begin
      e := strs[i];
      if e.canal = nil then
        quoi := prefixes[k] + e.nom + '(nil)'
      else
        quoi := prefixes[k] + e.nom + '(''' + string(e.canal) + ''')';
      avant := pile;
      case k of
        cs: obtenu := e.s(e.canal);
        cc: obtenu := e.c(e.canal);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      if e.texte = '*' then
        texte_lecture_attendu(quoi, obtenu)
      else
        texte_attendu(quoi, obtenu, e.texte);
    end;
end;

type
  CasEcritureStr = record
    nom: string[12];
    s: EcrireStrStd; c: EcrireStrCdecl;
    canal, valeur: PAnsiChar;
    texte: string[32];
    lu: LongInt;  { the slot read back; -1 for the analog output }
    relu: Double;
  end;

const
  ecritures_strs: array[0..6] of CasEcritureStr = (
    (nom: 'sadstr'; s: @stdsadstr; c: @csadstr; canal: '0'; valeur: '7.5'; texte: ' 7.50000000000000E+0000'; lu: -1; relu: 7.5),
    (nom: 'sadstr'; s: @stdsadstr; c: @csadstr; canal: '0'; valeur: '-0'; texte: '-0.00000000000000E+0000'; lu: -1; relu: -0.0),
    (nom: 'sadstr'; s: @stdsadstr; c: @csadstr; canal: '0'; valeur: '  -12.5E-1'; texte: '-1.25000000000000E+0000'; lu: -1; relu: -1.25),
    (nom: 'sadstr'; s: @stdsadstr; c: @csadstr; canal: '0'; valeur: '.5'; texte: ' 5.00000000000000E-0001'; lu: -1; relu: 0.5),
    (nom: 'sadstr'; s: @stdsadstr; c: @csadstr; canal: '1'; valeur: '5'; texte: '-7.77000000000000E+0002'; lu: -1; relu: reel_avant),
    (nom: 'sbstr'; s: @stdsbstr; c: @csbstr; canal: '5'; valeur: '1'; texte: ' 7.77000000000000E+0002'; lu: 5; relu: 1),
    (nom: 'sbstr'; s: @stdsbstr; c: @csbstr; canal: '4.5'; valeur: '2.5'; texte: ' 7.77000000000000E+0002'; lu: 4; relu: 2));

procedure ecritures_textes;
var
  i: LongInt;
  k: Conv;
  e: CasEcritureStr;
  obtenu: PAnsiChar;
  relu: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(ecritures_strs) to High(ecritures_strs) do
    for k := cs to cc do
    begin
      e := ecritures_strs[i];
      quoi := prefixes[k] + e.nom + '(''' + string(e.canal) + ''', ''' + string(e.valeur) + ''')';
      remettre;
      avant := pile;
      case k of
        cs: obtenu := e.s(e.canal, e.valeur);
        cc: obtenu := e.c(e.canal, e.valeur);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + e.nom, ecart);
      texte_attendu(quoi, obtenu, e.texte);
      if e.lu < 0 then
        relu := rsad(0)
      else
        relu := rsb(e.lu);
      reel_attendu(quoi + ', then the readback', bits(relu), bits(e.relu));
    end;
end;

{ ---- Single-precision and pointer-result variants -------------------------------- }

const
  eass: record s: SimpleStd; c: SimpleCdecl end = (s: @stdeas; c: @ceas);
  rsass: record s: SimpleStd; c: SimpleCdecl end = (s: @stdrsas; c: @crsas);
  sass: record s: EcrireSimpleStd; c: EcrireSimpleCdecl end = (s: @stdsas; c: @csas);
  peads: record r: PointeurReg; s: PointeurStd end = (r: @pead; s: @pstdead);
  peass: record s: PointeurSimpleStd; c: PointeurSimpleCdecl end = (s: @pstdeas; c: @pceas);
  psads: EcrirePointeurReg = @psad;
  r7777 = $429B8A3D;   { the 32-bit real nearest 77.77 }
  r1_5 = $3FC00000;
  r0_1 = $3DCCCCCD;    { the 32-bit real nearest 0.1 }
  rm777 = LongWord($C4424000);
  r777 = $44424000;

type
  CasSimple = record
    canal: LongInt;
    valeur, reponse: LongWord;  { 32-bit reals as bits }
    relu: Double;               { rsad(0) afterwards }
  end;

const
  simples: array[0..3] of CasSimple = (
    (canal: 0; valeur: r1_5; reponse: r1_5; relu: 1.5),
    (canal: 0; valeur: r0_1; reponse: r0_1; relu: 0.100000001490116119384765625),
    (canal: 3; valeur: r1_5; reponse: rm777; relu: reel_avant),
    (canal: -1; valeur: r0_1; reponse: rm777; relu: reel_avant));

procedure simples_et_pointeurs;
const
  canaux_eas: array[0..2] of LongInt = (0, 123, -1);
var
  i: LongInt;
  k: Conv;
  obtenu: Single;
  p: PDouble;
  q: PSingle;
  valeur: Double;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  { stdeas and ceas read nothing: always 77.77. }
  for i := Low(canaux_eas) to High(canaux_eas) do
    for k := cs to cc do
    begin
      avant := pile;
      case k of
        cs: obtenu := eass.s(canaux_eas[i]);
        cc: obtenu := eass.c(canaux_eas[i]);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'eas', ecart);
      simple_attendu(prefixes[k] + 'eas(' + entier_texte(canaux_eas[i]) + ')', bits32(obtenu), r7777);
    end;
  for i := Low(simples) to High(simples) do
    for k := cs to cc do
    begin
      quoi := prefixes[k] + 'sas(' + entier_texte(simples[i].canal) + ', ' + hexa(simples[i].valeur, 8) + ')';
      remettre;
      avant := pile;
      case k of
        cs: obtenu := sass.s(simples[i].canal, simple(simples[i].valeur));
        cc: obtenu := sass.c(simples[i].canal, simple(simples[i].valeur));
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sas', ecart);
      simple_attendu(quoi, bits32(obtenu), simples[i].reponse);
      reel_attendu(quoi + ', then rsad(0)', bits(rsad(0)), bits(simples[i].relu));
      { The readback narrows what is stored. }
      avant := pile;
      case k of
        cs: obtenu := rsass.s(0);
        cc: obtenu := rsass.c(0);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'rsas', ecart);
      if simples[i].reponse = rm777 then
        simple_attendu(quoi + ', then ' + prefixes[k] + 'rsas(0)', bits32(obtenu), bits32(reel_avant))
      else
        simple_attendu(quoi + ', then ' + prefixes[k] + 'rsas(0)', bits32(obtenu), simples[i].reponse);
      avant := pile;
      case k of
        cs: obtenu := rsass.s(1);
        cc: obtenu := rsass.c(1);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'rsas', ecart);
      simple_attendu(prefixes[k] + 'rsas(1)', bits32(obtenu), rm777);
    end;

  { Pointer results: the real behind the address. }
  for k := cr to cs do
  begin
    avant := pile;
    case k of
      cr: p := peads.r(7);
      cs: p := peads.s(7);
    end;
    ecart := pile - avant;
    apres('p' + prefixes[k] + 'ead', ecart);
    reel_attendu('p' + prefixes[k] + 'ead(7)^', bits(p^), bits(777.0));
    avant := pile;
    case k of
      cr: p := peads.r(0);
      cs: p := peads.s(0);
    end;
    ecart := pile - avant;
    apres('p' + prefixes[k] + 'ead', ecart);
    lecture_attendue('p' + prefixes[k] + 'ead(0)^', p^);
  end;
  for k := cs to cc do
  begin
    avant := pile;
    case k of
      cs: q := peass.s(7);
      cc: q := peass.c(7);
    end;
    ecart := pile - avant;
    apres('p' + prefixes[k] + 'eas', ecart);
    simple_attendu('p' + prefixes[k] + 'eas(7)^', bits32(q^), r777);
    avant := pile;
    case k of
      cs: q := peass.s(0);
      cc: q := peass.c(0);
    end;
    ecart := pile - avant;
    apres('p' + prefixes[k] + 'eas', ecart);
    lecture_attendue('p' + prefixes[k] + 'eas(0)^', q^);
  end;
  { psad takes the channel in EAX and the address of the value in EDX; it reads
    the value and never writes it. }
  remettre;
  valeur := 2.5;
  avant := pile;
  p := psads(0, @valeur);
  ecart := pile - avant;
  apres('psad', ecart);
  reel_attendu('psad(0, @2.5)^', bits(p^), bits(2.5));
  reel_attendu('psad(0, @2.5), then rsad(0)', bits(rsad(0)), bits(2.5));
  reel_attendu('psad(0, @2.5), then the value', bits(valeur), bits(2.5));
  remettre;
  avant := pile;
  p := psads(1, @valeur);
  ecart := pile - avant;
  apres('psad', ecart);
  reel_attendu('psad(1, @2.5)^', bits(p^), bits(-777.0));
  reel_attendu('psad(1, @2.5), then rsad(0)', bits(rsad(0)), bits(reel_avant));
end;

{ ---- What a Pascal host can hold that raises when used ---------------------------- }

const
  nan_q = $7FF8000000000123;      { a quiet NaN with a payload }
  nan_ind = QWord($FFF8000000000000);    { the x87's own NaN }
  nan_s = $7FF0000000000001;      { a signalling NaN }
  inf_p = $7FF0000000000000;
  inf_m = QWord($FFF0000000000000);
  grand = $7E37E43C8800759C;      { 1e300 }
  grand_m = QWord($FE37E43C8800759C);    { -1e300 }
  max_d = $7FEFFFFFFFFFFFFF;
  deux_63 = $43E0000000000000;    { 2^63, just outside the 64-bit integers }
  deux_64 = $43F0000000000000;
  sous_normal = $0000000000000001;

type
  { A channel without a 32-bit value: NaNs, infinities and reals beyond the
    64-bit integers select channel 0 and raise nothing. }
  CasCanalSpecial = record
    nom: string[24];
    canal: QWord;
  end;

  { A value stored in the analog output bit for bit, and its 32-bit readback. }
  CasValeurSpeciale = record
    nom: string[24];
    valeur: QWord;
    simple: LongWord;
  end;

const
  canaux_speciaux: array[0..7] of CasCanalSpecial = (
    (nom: 'quiet NaN'; canal: nan_q),
    (nom: 'the x87 NaN'; canal: nan_ind),
    (nom: 'infinity'; canal: inf_p),
    (nom: 'minus infinity'; canal: inf_m),
    (nom: '1e300'; canal: grand),
    (nom: '-1e300'; canal: grand_m),
    (nom: '2^63'; canal: deux_63),
    (nom: '2^64'; canal: deux_64));

  valeurs_speciales: array[0..8] of CasValeurSpeciale = (
    (nom: 'quiet NaN'; valeur: nan_q; simple: $7FC00000),
    (nom: 'the x87 NaN'; valeur: nan_ind; simple: $FFC00000),
    (nom: 'infinity'; valeur: inf_p; simple: $7F800000),
    (nom: 'minus infinity'; valeur: inf_m; simple: $FF800000),
    (nom: '1e300'; valeur: grand; simple: $7F800000),           { overflows when narrowed }
    (nom: '-1e300'; valeur: grand_m; simple: $FF800000),
    (nom: 'the largest real'; valeur: max_d; simple: $7F800000),
    (nom: 'the smallest subnormal'; valeur: sous_normal; simple: 0),  { underflows }
    (nom: '2^63'; valeur: deux_63; simple: $5F000000));

type
  CasTexteSpecial = record
    canal, valeur: PAnsiChar;
    texte: string[32];
    relu: QWord;
  end;

const
  textes_speciaux: array[0..4] of CasTexteSpecial = (
    (canal: '0'; valeur: '1e400'; texte: '                   +Inf'; relu: inf_p),
    (canal: '0'; valeur: '-1e400'; texte: '                   -Inf'; relu: inf_m),
    (canal: '1e300'; valeur: '2.5'; texte: ' 2.50000000000000E+0000'; relu: $4004000000000000),
    (canal: '0'; valeur: '-1e-400'; texte: '-0.00000000000000E+0000'; relu: QWord($8000000000000000)),
    (canal: '0'; valeur: '1.7976931348623157e308'; texte: ' 1.79769313486232E+0308'; relu: max_d));

procedure speciaux;
var
  i: LongInt;
  k: Conv;
  obtenu: Double;
  o32: Single;
  p: PDouble;
  valeur: QWord;
  t: PAnsiChar;
  avant: PtrUInt;
  ecart: PtrInt;
  quoi: string;
begin
  for i := Low(canaux_speciaux) to High(canaux_speciaux) do
    for k := Low(Conv) to High(Conv) do
    begin
      quoi := prefixes[k] + 'sadouble(' + canaux_speciaux[i].nom + ', 2.5)';
      remettre;
      avant := pile;
      case k of
        cr: obtenu := sadouble(reel(canaux_speciaux[i].canal), 2.5);
        cs: obtenu := stdsadouble(reel(canaux_speciaux[i].canal), 2.5);
        cc: obtenu := csadouble(reel(canaux_speciaux[i].canal), 2.5);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sadouble', ecart);
      reel_attendu(quoi, bits(obtenu), bits(2.5));
      reel_attendu(quoi + ', then rsad(0)', bits(rsad(0)), bits(2.5));
      { The binary output write converts its value the same way: 0. }
      remettre;
      avant := pile;
      case k of
        cr: obtenu := sbdouble(5, reel(canaux_speciaux[i].canal));
        cs: obtenu := stdsbdouble(5, reel(canaux_speciaux[i].canal));
        cc: obtenu := csbdouble(5, reel(canaux_speciaux[i].canal));
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sbdouble', ecart);
      entier_attendu(prefixes[k] + 'sbdouble(5, ' + canaux_speciaux[i].nom + '), then rsb(5)', rsb(5), 0);
    end;

  for i := Low(valeurs_speciales) to High(valeurs_speciales) do
    for k := Low(Conv) to High(Conv) do
    begin
      quoi := prefixes[k] + 'sad(0, ' + valeurs_speciales[i].nom + ')';
      avant := pile;
      case k of
        cr: obtenu := sad(0, reel(valeurs_speciales[i].valeur));
        cs: obtenu := stdsad(0, reel(valeurs_speciales[i].valeur));
        cc: obtenu := csad(0, reel(valeurs_speciales[i].valeur));
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sad', ecart);
      reel_attendu(quoi, bits(obtenu), valeurs_speciales[i].valeur);
      reel_attendu(quoi + ', then rsad(0)', bits(rsad(0)), valeurs_speciales[i].valeur);
      reel_attendu(quoi + ', then crsadouble(0)', bits(crsadouble(0)), valeurs_speciales[i].valeur);
      if k = cc then
        o32 := crsas(0)
      else
        o32 := stdrsas(0);
      simple_attendu(quoi + ', then a 32-bit readback', bits32(o32), valeurs_speciales[i].simple);
    end;

  { Texts beyond the range of the reals. }
  for i := Low(textes_speciaux) to High(textes_speciaux) do
    for k := cs to cc do
    begin
      quoi := prefixes[k] + 'sadstr(''' + string(textes_speciaux[i].canal) + ''', '''
              + string(textes_speciaux[i].valeur) + ''')';
      remettre;
      avant := pile;
      case k of
        cs: t := stdsadstr(textes_speciaux[i].canal, textes_speciaux[i].valeur);
        cc: t := csadstr(textes_speciaux[i].canal, textes_speciaux[i].valeur);
      end;
      ecart := pile - avant;
      apres(prefixes[k] + 'sadstr', ecart);
      texte_attendu(quoi, t, textes_speciaux[i].texte);
      reel_attendu(quoi + ', then rsad(0)', bits(rsad(0)), textes_speciaux[i].relu);
    end;

  { A signalling NaN cannot pass through the x87 of a host that unmasks invalid
    operation; through psad it stays in memory and keeps every bit. }
  valeur := nan_s;
  avant := pile;
  p := psad(0, @valeur);
  ecart := pile - avant;
  apres('psad', ecart);
  reel_attendu('psad(0, @signalling NaN)^', PQWord(p)^, nan_s);
  remettre;
end;

{ ---- The whole run ----------------------------------------------------------------- }

begin
  cw_hote := Get8087CW;
{$IFDEF CPU64}
  mxcsr_hote := GetMXCSR;
  if mxcsr_hote and $1F80 <> mxcsr_pascal then
    echec('host', 'MXCSR ' + hexa(mxcsr_hote, 4) + ' is not Free Pascal''s ' + hexa(mxcsr_pascal, 4));
{$ENDIF}
  if cw_hote and $1F3F <> cw_pascal then
    echec('host', 'x87 control word ' + hexa(cw_hote, 4) + ' is not Free Pascal''s ' + hexa(cw_pascal, 4));

  lectures_entieres;
  noms_des_canaux;
  lectures_reelles;
  ecritures_entieres;
  ecriture_reelle;
  identification;
  lectures_doubles;
  noms_doubles_des_canaux;
  ecritures_reelles_doubles;
  textes;
  ecritures_textes;
  simples_et_pointeurs;
  speciaux;

  if nappeles <> 111 then
    echec('coverage', entier_texte(nappeles) + ' exports called, not 111');
  if echecs <> 0 then
  begin
    WriteLn(echecs, ' failure(s)');
    Halt(1);
  end;
  WriteLn('all ', nappeles, ' exports answered as expected (', {$IFDEF CPU64}'64'{$ELSE}'32'{$ENDIF}, ' bits)');
end.
