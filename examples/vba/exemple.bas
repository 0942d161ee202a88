Attribute VB_Name = "Gameport"
' gameport.dll from VBA (32-bit Office) or Visual Basic 6. Declare calls the
' stdcall convention, so these are the "std" exports. gameport.dll is 32-bit:
' 64-bit Office cannot load it. Put it on the PATH or give its full path after Lib.
'
' Texts come back as addresses (Long); Texte copies them into a String.
Option Explicit

Private Declare Function stdtitre Lib "gameport.dll" () As Long
Private Declare Function stddetail Lib "gameport.dll" () As Long
Private Declare Function stdnea Lib "gameport.dll" (ByVal canal As Long) As Long
Private Declare Function stdea Lib "gameport.dll" (ByVal canal As Long) As Long
Private Declare Function stdead Lib "gameport.dll" (ByVal canal As Long) As Double
Private Declare Function stdneb Lib "gameport.dll" (ByVal canal As Long) As Long
Private Declare Function stdeb Lib "gameport.dll" (ByVal canal As Long) As Long
Private Declare Function stdsad Lib "gameport.dll" (ByVal canal As Long, ByVal valeur As Double) As Double
Private Declare Function stdrsad Lib "gameport.dll" (ByVal canal As Long) As Double
Private Declare Function stdnsb Lib "gameport.dll" (ByVal canal As Long) As Long
Private Declare Function stdsb Lib "gameport.dll" (ByVal canal As Long, ByVal valeur As Long) As Long
Private Declare Function stdrsb Lib "gameport.dll" (ByVal canal As Long) As Long
' Hosts that hold only texts: ByVal String passes a Windows-1252 copy.
Private Declare Function stdsadstr Lib "gameport.dll" (ByVal canal As String, ByVal valeur As String) As Long

Private Declare Function lstrlenA Lib "kernel32" (ByVal texte As Long) As Long
Private Declare Function lstrcpyA Lib "kernel32" (ByVal vers As String, ByVal depuis As Long) As Long

' The DLL's text at this address, copied: number texts change at the next call.
Private Function Texte(ByVal adresse As Long) As String
    Dim s As String
    s = String$(lstrlenA(adresse), vbNullChar)
    lstrcpyA s, adresse
    Texte = s
End Function

Public Sub Demonstration()
    Dim canal As Long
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

    ' Binary output 0 is the Caps Lock indicator: this switches it on, for real.
    stdsb 0, 1
    Debug.Print Texte(stdnsb(0)); " reads back "; stdrsb(0)
End Sub
