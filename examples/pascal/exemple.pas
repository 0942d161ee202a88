{ A Free Pascal or Delphi host of gameport.dll, 32 or 64 bits, through the
  host kit's unit gameport.pas, which declares every export with its
  convention. From the kit's folder, on Linux with the Free Pascal that
  scripts/fpc-windows.sh builds into fpc/ (see the kit's README.md):

    fpc/ppcross386 -n -Twin32 -Fufpc/units/i386-win32 -Fu. -FEx86 -oexemple-pascal.exe examples/pascal/exemple.pas
    ppcx64 -n -Twin64 -Fufpc/units/x86_64-win64 -Fu. -FEx64 -oexemple-pascal.exe examples/pascal/exemple.pas

  on Windows with fpc -Fu. -FEx64 examples\pascal\exemple.pas, or Delphi's
  dcc32 or dcc64; and run beside the gameport.dll of its architecture (the
  kit's x86 or x64 folder). It prints the identification texts and every
  input, writes the analog output and reads it back in each convention and
  form; it exits with 1 if a readback differs from what was written. }
program exemple;

uses
  gameport;

var
  fautes: LongInt = 0;

procedure verifier(const quoi: string; lu, attendu: Double);
begin
  WriteLn('  ', quoi, ' ', lu:0:3);
  if lu <> attendu then
  begin
    WriteLn(ErrOutput, quoi, ': read ', lu:0:3, ', expected ', attendu:0:3);
    fautes := fautes + 1;
  end;
end;

var
  canal: LongInt;
  valeur: Double;
begin
  WriteLn(titre);
  WriteLn(detail);
  WriteLn({$IFDEF WIN64}'64'{$ELSE}'32'{$ENDIF}, '-bit host, with the DLL of the kit''s ',
          gameport_dossier, ' folder, unit version ', gameport_version);

  WriteLn('Analog inputs (integer, real, through a pointer):');
  for canal := 0 to 6 do
    WriteLn('  ', nea(canal), ': ', ea(canal), ' ', ead(canal):0:8, ' ', pead(canal)^:0:8);
  WriteLn('Buttons:');
  for canal := 0 to 9 do
    WriteLn('  ', neb(canal), ': ', eb(canal));
  { The binary outputs are only read here: writing 0 to 2 switches the real
    keyboard lock indicators, and 3 moves the CD tray. }
  WriteLn('Binary outputs (readback):');
  for canal := 0 to 3 do
    WriteLn('  ', nsb(canal), ': ', rsb(canal));

  WriteLn('Analog output, ', nsad(0), ':');
  sad(0, 2.5);                          { register: channel, value }
  verifier('sad(0, 2.5), then rsad(0)', rsad(0), 2.5);
  verifier('stdrsad(0)', stdrsad(0), 2.5);
  verifier('crsad(0)', crsad(0), 2.5);
  sadouble(0, -1.25);                   { channel first, in 32 and 64 bits alike }
  verifier('sadouble(0, -1.25), then rsad(0)', rsad(0), -1.25);
  stdsas(0, 0.5);                       { a 32-bit real }
  verifier('stdsas(0, 0.5), then crsas(0)', crsas(0), 0.5);
  valeur := 4;
  verifier('psad(0, @valeur)^', psad(0, @valeur)^, 4);
  csa(0, 42);                           { the integer form is stored apart }
  verifier('csa(0, 42), then crsa(0)', crsa(0), 42);
  WriteLn('  stdsadstr(''0'', ''7.5'') gives "', stdsadstr('0', '7.5'), '"');
  verifier('stdrsadouble(0)', stdrsadouble(0), 7.5);
  { A real literal is Extended in 32 bits: compare a readback with a Double. }
  sad(0, 0.1);
  WriteLn('  sad(0, 0.1), then rsad(0) = Double(0.1): ', rsad(0) = Double(0.1));
  if not (rsad(0) = Double(0.1)) then
    fautes := fautes + 1;

  WriteLn('A channel that does not exist: stdea(7) ', stdea(7), ', ead(7) ', ead(7):0:0,
          ', rsad(1) ', rsad(1):0:0, ', name "', nea(7), '"');
  if fautes <> 0 then
    Halt(1);
end.
