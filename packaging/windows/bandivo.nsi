; Bandivo's Windows installer, for the current user or for everyone on the computer: the program
; folder, a Start menu entry and the entry under Apps through which it is uninstalled again.
; Built by makensis with VERSION, FOLDER (the staged program folder; its file lists lie beside
; it), ICON and OUTPUT defined. Silent with /S; /CurrentUser or /AllUsers choose without asking.
; A 64-bit installer for a 64-bit program, which Windows runs without its 32-bit layer.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NAME "Bandivo"
!define PUBLISHER "Bandivo developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bandivo"
!define SETTINGS_KEY "Software\Bandivo\Installer"

Name "${NAME}"
OutFile "${OUTPUT}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; The uninstaller reads back for whom the program was installed, and where.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\bandivo.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${FOLDER}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the program's languages, chosen by the Windows display language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

; One install for each view of the computer: an install of the other kind is replaced.
LangString OtherInstall ${LANG_ENGLISH} "Bandivo is already installed $0, in $1.$\r$\n$\r$\nReplace that installation with this one?"
LangString OtherInstall ${LANG_GERMAN} "Bandivo ist schon $0 installiert, in $1.$\r$\n$\r$\nDiese Installation durch die neue ersetzen?"
LangString OtherInstall ${LANG_FRENCH} "Bandivo est déjà installé $0, dans $1.$\r$\n$\r$\nRemplacer cette installation par celle-ci ?"
LangString OtherInstall ${LANG_SPANISH} "Bandivo ya está instalado $0, en $1.$\r$\n$\r$\n¿Reemplazar esa instalación por esta?"
LangString ForEveryone ${LANG_ENGLISH} "for everyone on this computer"
LangString ForEveryone ${LANG_GERMAN} "für alle Benutzer dieses Computers"
LangString ForEveryone ${LANG_FRENCH} "pour tous les utilisateurs de cet ordinateur"
LangString ForEveryone ${LANG_SPANISH} "para todos los usuarios de este equipo"
LangString ForYou ${LANG_ENGLISH} "for you alone"
LangString ForYou ${LANG_GERMAN} "nur für Sie"
LangString ForYou ${LANG_FRENCH} "pour vous seul"
LangString ForYou ${LANG_SPANISH} "solo para usted"
LangString NotReplaced ${LANG_ENGLISH} "The other installation of Bandivo could not be removed. Remove it under Settings > Apps, then run this setup again."
LangString NotReplaced ${LANG_GERMAN} "Die andere Installation von Bandivo ließ sich nicht entfernen. Entfernen Sie sie unter Einstellungen > Apps und starten Sie dieses Setup dann erneut."
LangString NotReplaced ${LANG_FRENCH} "L'autre installation de Bandivo n'a pas pu être supprimée. Supprimez-la dans Paramètres > Applications, puis relancez ce programme d'installation."
LangString NotReplaced ${LANG_SPANISH} "No se pudo quitar la otra instalación de Bandivo. Quítela en Configuración > Aplicaciones y vuelva a ejecutar este programa de instalación."
; A running program cannot be replaced.
LangString Running ${LANG_ENGLISH} "Bandivo is running from $0.$\r$\n$\r$\nClose it, then choose Retry."
LangString Running ${LANG_GERMAN} "Bandivo läuft noch, aus $0.$\r$\n$\r$\nBeenden Sie es und wählen Sie dann Wiederholen."
LangString Running ${LANG_FRENCH} "Bandivo est en cours d'exécution depuis $0.$\r$\n$\r$\nFermez-le, puis choisissez Réessayer."
LangString Running ${LANG_SPANISH} "Bandivo se está ejecutando desde $0.$\r$\n$\r$\nCiérrelo y elija Reintentar."

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Waits until the program in the folder $0 is closed, asking the user to close it; a silent
; install stops instead. A program that runs cannot be opened for writing.
Function WaitUntilClosed
    retry:
    IfFileExists "$0\bandivo.exe" 0 closed
    ClearErrors
    FileOpen $2 "$0\bandivo.exe" a
    IfErrors running
    FileClose $2
    Goto closed
    running:
    DetailPrint "$(Running)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    closed:
FunctionEnd

; An install of the other kind, for everyone where this one is for the user alone or the other
; way round, is offered to be replaced (silently: is replaced), so that one remains: it is
; uninstalled in place, waiting for its uninstaller.
Function ReplaceOtherInstall
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $0 "$(ForYou)"
        StrCpy $3 "CurrentUser"
    ${Else}
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $0 "$(ForEveryone)"
        StrCpy $3 "AllUsers"
    ${EndIf}
    ${If} $1 == ""
        Return
    ${EndIf}
    DetailPrint "$(OtherInstall)"
    MessageBox MB_YESNO|MB_ICONQUESTION "$(OtherInstall)" /SD IDYES IDYES replace
    SetErrorLevel 2
    Quit
    replace:
    StrCpy $0 $1
    Call WaitUntilClosed
    ClearErrors
    ExecWait '"$1\Uninstall.exe" /$3 /S _?=$1' $2
    ; Run in place, the uninstaller leaves itself and its folder behind.
    Delete "$1\Uninstall.exe"
    RMDir "$1"
    ${If} $3 == "AllUsers"
        ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $2 != ""
        MessageBox MB_OK|MB_ICONSTOP "$(NotReplaced)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Section "Bandivo"
    Call ReplaceOtherInstall
    StrCpy $0 "$INSTDIR"
    Call WaitUntilClosed
    !include "${FOLDER}.install.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\bandivo.exe" "" "$INSTDIR\bandivo.exe" 0

    ; SHCTX is the current user's registry or the computer's, as the install mode says.
    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bandivo.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${FOLDER}.uninstall.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    ; Only if empty: a folder the user chose may hold files of their own.
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${SETTINGS_KEY}"
    DeleteRegKey /ifempty SHCTX "Software\Bandivo"
SectionEnd
