Attribute VB_Name = "Exemple"
' gameport.dll from VBA or Visual Basic 6, through the kit's module Gameport
' (gameport.bas): import both modules into the VBA project, put the kit beside
' the document in a folder named gameport, and run Demonstration. The std...
' members used here exist in 32- and 64-bit Office alike.
Option Explicit

Public Sub Demonstration()
    Dim canal As Long
    ' Excel; in Word ThisDocument.Path, in Access CurrentProject.Path.
    If Not ChargerGameport(ThisWorkbook.Path & "\gameport") Then
        MsgBox "gameport.dll cannot be loaded from " & ThisWorkbook.Path & "\gameport"
        Exit Sub
    End If
    Debug.Print Texte(stdtitre())
    Debug.Print Texte(stddetail())
    For canal = 0 To 6
        Debug.Print Texte(stdnea(canal)), stdea(canal), stdead(canal)
    Next canal
    For canal = 0 To 9
        Debug.Print Texte(stdneb(canal)), stdeb(canal)
    Next canal

    stdsad 0, 2.5
    Debug.Print "analog output read back: "; stdrsad(0)
    Debug.Print "stdsadstr(""0"", ""7.5""): """; Texte(stdsadstr("0", "7.5")); """"
    Debug.Print "pstdead(2): "; LireDouble(pstdead(2))

    ' Binary output 0 is the Caps Lock indicator: this switches it on, for real.
    stdsb 0, 1
    Debug.Print Texte(stdnsb(0)); " reads back "; stdrsb(0)
End Sub
