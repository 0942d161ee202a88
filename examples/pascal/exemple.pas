{ gameport.dll from Free Pascal or Delphi (32-bit Windows target).

  The register convention of the DLL is Pascal's own "register" convention on
  i386: ordinal and pointer arguments in EAX, EDX, ECX, reals pushed in
  declaration order, the callee removes them, reals returned in ST(0). So the
  register exports are declared in their natural order, sadouble(canal,
  valeur) included; stdcall and cdecl are there too.

    fpc -Twin32 -Pi386 exemple.pas      (or any 32-bit Delphi) }
program exemple;

{$ifdef FPC}{$mode delphi}{$endif}

const
  gameport = 'gameport.dll';

{ register convention }
function titre: PAnsiChar; register; external gameport;
function detail: PAnsiChar; register; external gameport;
function ea(canal: LongInt): LongInt; register; external gameport;
function ead(canal: LongInt): Double; register; external gameport;
function nea(canal: LongInt): PAnsiChar; register; external gameport;
function eb(canal: LongInt): LongInt; register; external gameport;
function sad(canal: LongInt; valeur: Double): Double; register; external gameport;
function rsad(canal: LongInt): Double; register; external gameport;
function sadouble(canal, valeur: Double): Double; register; external gameport;
function rsb(canal: LongInt): LongInt; register; external gameport;
function pead(canal: LongInt): PDouble; register; external gameport;

{ stdcall convention }
function stdea(canal: LongInt): LongInt; stdcall; external gameport;
function stdnea(canal: LongInt): PAnsiChar; stdcall; external gameport;
function stdsad(canal: LongInt; valeur: Double): Double; stdcall; external gameport;
function stdrsad(canal: LongInt): Double; stdcall; external gameport;
function stdsadstr(canal, valeur: PAnsiChar): PAnsiChar; stdcall; external gameport;

{ cdecl convention }
function cea(canal: LongInt): LongInt; cdecl; external gameport;
function csa(canal, valeur: LongInt): LongInt; cdecl; external gameport;
function crsa(canal: LongInt): LongInt; cdecl; external gameport;
function crsad(canal: LongInt): Double; cdecl; external gameport;

var
  canal: LongInt;
begin
  WriteLn(titre);
  WriteLn(detail);
  for canal := 0 to 6 do
    WriteLn('  ', nea(canal), ': ', ea(canal), ' ', ead(canal):0:8, ' (stdcall ', stdea(canal),
            ', cdecl ', cea(canal), ', through a pointer ', pead(canal)^:0:8, ')');
  for canal := 0 to 9 do
    WriteLn('  button ', canal, ': ', eb(canal));

  sad(0, 2.5);
  WriteLn('sad(0, 2.5): rsad ', rsad(0):0:3, ', stdrsad ', stdrsad(0):0:3, ', crsad ', crsad(0):0:3);
  sadouble(0, -1.25);                    { channel first: register keeps declaration order }
  WriteLn('sadouble(0, -1.25): rsad ', rsad(0):0:3);
  stdsad(0, 4);
  WriteLn('stdsad(0, 4): rsad ', rsad(0):0:3);
  csa(0, 42);
  WriteLn('csa(0, 42): crsa ', crsa(0));
  WriteLn('stdsadstr(''0'', ''7.5''): "', stdsadstr('0', '7.5'), '"');
  WriteLn('binary output 0 reads back ', rsb(0), '; name of input 7: "', stdnea(7), '"');
end.
