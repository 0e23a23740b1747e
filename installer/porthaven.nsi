; The setup program of the Porthaven Screensaver. The build passes in:
;   PRODUCT_NAME, COMPANY_NAME, VERSION, DEV_NAME   who the programs are
;   DEFAULT_DELAY                                   the saver's default delay
;   SAVER, UPGRADER, DATABASE                       the files to install
;   VERSION_READER                                  the saver's reading of a
;                                                    database's version, run
;                                                    by setup, not installed
;   ICON, SIDE_PICTURE                               the crest icon and the
;                                                    welcome pages' picture
;   OUTFILE                                         the setup program to make
;
; The saver reads its files beside itself and the upgrader writes the team
; database into the Windows directory, so everything goes there; only the
; uninstaller has a folder of its own, which goes with it.

Unicode true
; The default 32-bit stub does not start where only 64-bit programs run.
Target amd64-unicode

; The same sources make the same setup, byte for byte: it keeps no file
; times. A signed release passes SIGN_COMMAND, which signs the program named
; after it, and the uninstaller is signed before it is packed.
SetDateSave off
!ifdef SIGN_COMMAND
  !uninstfinalize '${SIGN_COMMAND} "%1"' = 0
!endif

!include LogicLib.nsh
!include nsDialogs.nsh
!include MUI2.nsh
!include WordFunc.nsh
!include FileFunc.nsh

!define SAVER_NAME "${DEV_NAME}.scr"
!define DATABASE_NAME "${DEV_NAME}.sdf"
!define SWITCH_FILE "${DEV_NAME}_ssargs.ini"
!define SETTINGS_FILE "${DEV_NAME}_config.ini"
!define UPGRADER_NAME "upgrader.exe"
!define UNINSTALLER_NAME "uninstall.exe"
!define VERSION_READER_NAME "database_version.exe"
; What setup decided, one line each, for whoever ran it silently.
!define SETUP_LOG "$TEMP\${DEV_NAME}-setup.log"
; Setup's exit codes: NSIS's own 0 (done), 1 (cancelled) and 2 (a step
; failed, or something in the way of setup's files), and 3: a newer version
; is installed and was left as it is.
!define EXIT_STEP_FAILED 2
!define EXIT_NEWER_INSTALLED 3
; What setup writes into a settings file it makes: the saver's default delay.
!define DEFAULT_SETTINGS "${DEFAULT_DELAY}$\r$\n"

!define CLASSES "Software\Classes"
!define PROGID "Porthaven.TeamDatabase"
!define DESKTOP "Control Panel\Desktop"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PorthavenScreensaver"
; What setup found and changed, kept in its uninstall entry for the uninstaller.
!define PREVIOUS_SDF_TYPE "PreviousSdfType"
!define CHOSE_SAVER "ChoseScreensaver"
!define PREVIOUS_SAVER_ACTIVE "PreviousScreenSaveActive"

!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_SENDCHANGE 2
!define SHCNE_ASSOCCHANGED 0x08000000
!define FILE_ATTRIBUTE_DIRECTORY 0x10

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\${PRODUCT_NAME}"
SetCompressor /SOLID lzma
BrandingText "${COMPANY_NAME}"
ShowInstDetails show
ShowUninstDetails show

Var MakeCurrent     ; BST_CHECKED when Porthaven becomes the current screensaver
Var MakeCurrentBox

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT_NAME} on this computer: the club's fixtures, trivia and news on your screen while it rests.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
Page custom ScreensaverChoicePage ScreensaverChoiceLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
UninstPage custom un.RemovalPage
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0.0"
VIAddVersionKey "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey "CompanyName" "${COMPANY_NAME}"
VIAddVersionKey "FileDescription" "${PRODUCT_NAME} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "© ${COMPANY_NAME}"

; Note TEXT: shows the line on the progress page and adds it to the setup
; log, where a silent setup leaves its only word.
!macro Note text
  Push "${text}"
  Call Note
!macroend
Function Note
  Exch $0
  Push $1
  DetailPrint $0
  ClearErrors
  FileOpen $1 "${SETUP_LOG}" a
  ${IfNot} ${Errors}
    FileSeek $1 0 END
    FileWrite $1 "$0$\r$\n"
    FileClose $1
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; StopSetup LINE TEXT: ends setup with exit code 2, after LINE in its log and,
; for a user, TEXT in a box.
!macro StopSetup line text
  !insertmacro Note "${line}"
  MessageBox MB_OK|MB_ICONSTOP "${text}" /SD IDOK
  SetErrorLevel ${EXIT_STEP_FAILED}
  Quit
!macroend

; ${IsFolder} PATH, a test for LogicLib's ${If}: PATH names a folder.
!macro _IsFolder _a _b _t _f
  !insertmacro _LOGICLIB_TEMP
  System::Call 'kernel32::GetFileAttributesW(w "${_b}") i .s'
  Pop $_LOGICLIB_TEMP
  ; No such path gives INVALID_FILE_ATTRIBUTES, every bit set.
  IntCmp $_LOGICLIB_TEMP -1 0 +2 +2
  StrCpy $_LOGICLIB_TEMP 0
  IntOp $_LOGICLIB_TEMP $_LOGICLIB_TEMP & ${FILE_ATTRIBUTE_DIRECTORY}
  IntCmp $_LOGICLIB_TEMP 0 `${_f}` `${_t}` `${_t}`
!macroend
!define IsFolder `"" IsFolder`

Function .onInit
  ; On by default; a silent setup takes the default.
  StrCpy $MakeCurrent ${BST_CHECKED}
  ; Each run's lines in the log follow a line that says when it started.
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  !insertmacro Note "${PRODUCT_NAME} setup, version ${VERSION}, started $2-$1-$0 $4:$5:$6."
  Call RefuseFoldersInTheWay
  Call RefuseDowngrade
FunctionEnd

; A folder named as one of setup's files would take that file inside it,
; where no program looks: setup names each such folder and stops before it
; writes anything.
!macro NoteFolderInTheWay name
  ${If} ${IsFolder} "$WINDIR\${name}"
    StrCpy $1 "$WINDIR\${name} is a folder, so setup cannot put its file ${name} there."
    !insertmacro Note $1
    StrCpy $0 "$0$1$\r$\n"
  ${EndIf}
!macroend
Function RefuseFoldersInTheWay
  StrCpy $0 ""
  !insertmacro NoteFolderInTheWay "${SAVER_NAME}"
  !insertmacro NoteFolderInTheWay "${UPGRADER_NAME}"
  !insertmacro NoteFolderInTheWay "${DATABASE_NAME}"
  !insertmacro NoteFolderInTheWay "${SWITCH_FILE}"
  !insertmacro NoteFolderInTheWay "${SETTINGS_FILE}"
  ${If} $0 != ""
    !insertmacro StopSetup "Setup stopped: nothing was changed." \
      "$0$\r$\nNothing was changed. Move or remove what stands in the way, then run setup again."
  ${EndIf}
FunctionEnd

; A setup older than the installed version would put back older programs:
; a silent one leaves the installed version as it is and says so in its log
; and exit code, an interactive one asks first.
Function RefuseDowngrade
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 == ""
    Return
  ${EndIf}
  ${VersionCompare} $0 "${VERSION}" $1
  ${If} $1 != 1
    Return
  ${EndIf}
  ${IfNot} ${Silent}
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "Version $0 of ${PRODUCT_NAME} is installed, newer than version ${VERSION}, which this setup brings.$\r$\n$\r$\nReplace the newer version with version ${VERSION}?" IDNO keep
    !insertmacro Note "Replacing the installed version $0 with version ${VERSION}, as asked."
    Return
  ${EndIf}
  keep:
  !insertmacro Note "Setup stopped: version $0 of ${PRODUCT_NAME} is installed, newer than this setup's version ${VERSION}; nothing was changed."
  SetErrorLevel ${EXIT_NEWER_INSTALLED}
  Quit
FunctionEnd

Function ScreensaverChoicePage
  !insertmacro MUI_HEADER_TEXT "Your screensaver" "Choose whether Windows shows ${PRODUCT_NAME} when the computer is idle."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "&Make ${PRODUCT_NAME} my screensaver"
  Pop $MakeCurrentBox
  ${NSD_SetState} $MakeCurrentBox $MakeCurrent
  nsDialogs::Show
FunctionEnd

Function ScreensaverChoiceLeave
  ${NSD_GetState} $MakeCurrentBox $MakeCurrent
FunctionEnd

; WriteTextFile PATH TEXT: the file holds exactly TEXT; setup stops when it
; cannot be written, rather than report a saver that cannot start right.
!macro WriteTextFile path text
  ClearErrors
  FileOpen $0 "${path}" w
  ${If} ${Errors}
    Abort "Could not write ${path}."
  ${EndIf}
  FileWrite $0 "${text}"
  FileClose $0
!macroend

; Pushes the version of the team database at the path on the stack as the
; saver reads it, -1 when the file or its version cannot be read. The reader
; is the saver's own code, so that setup and saver never disagree about a
; version line; setup stops when the reader does not run rather than guess
; which database is newer.
Function DatabaseVersion
  Exch $0
  Push $1
  Push $2
  Push $3
  ${IfNot} ${FileExists} $0
    StrCpy $0 -1
  ${Else}
    ; The reader takes an ANSI command line, which the short form survives.
    GetFullPathName /SHORT $1 $0
    ${If} $1 == ""
      StrCpy $1 $0
    ${EndIf}
    ; Its exit code ("error" when it did not start), then what it printed:
    ; the version alone.
    nsExec::ExecToStack '"$PLUGINSDIR\${VERSION_READER_NAME}" $1'
    Pop $1
    Pop $2
    IntOp $3 $2 + 0
    ${If} $1 S!= "0"
    ${OrIf} $3 S!= $2
      Abort "Could not read the version of $0."
    ${EndIf}
    StrCpy $0 $2
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; The shipped team database, unless the one installed (by the upgrader, say)
; is as new or newer.
Function InstallDatabase
  InitPluginsDir
  File "/oname=$PLUGINSDIR\${VERSION_READER_NAME}" "${VERSION_READER}"
  File "/oname=$PLUGINSDIR\${DATABASE_NAME}" "${DATABASE}"
  Push "$PLUGINSDIR\${DATABASE_NAME}"
  Call DatabaseVersion
  Pop $1
  Push "$WINDIR\${DATABASE_NAME}"
  Call DatabaseVersion
  Pop $2
  ${If} ${FileExists} "$WINDIR\${DATABASE_NAME}"
    StrCpy $3 ", over one of version $2"
  ${Else}
    StrCpy $3 ""
  ${EndIf}
  ${If} $2 >= $1
    !insertmacro Note "Kept the installed team database, version $2; this setup brings version $1."
  ${Else}
    ClearErrors
    CopyFiles /SILENT "$PLUGINSDIR\${DATABASE_NAME}" "$WINDIR\${DATABASE_NAME}"
    ${If} ${Errors}
      Abort "Could not write $WINDIR\${DATABASE_NAME}."
    ${EndIf}
    !insertmacro Note "Installed the team database, version $1$3."
  ${EndIf}
FunctionEnd

; The switch file is the user's to change, as the settings file is: setup
; writes it only where there is none.
Function InstallSwitchFile
  ${If} ${FileExists} "$WINDIR\${SWITCH_FILE}"
    !insertmacro Note "Kept the switch file $WINDIR\${SWITCH_FILE}."
  ${Else}
    !insertmacro WriteTextFile "$WINDIR\${SWITCH_FILE}" "/s,/c$\r$\n"
    !insertmacro Note "Wrote the switch file $WINDIR\${SWITCH_FILE}, with the switches /s and /c, as there was none."
  ${EndIf}
FunctionEnd

; Standard users cannot write to the Windows directory, yet the saver saves
; its settings there: setup makes the settings file when there is none, and
; lets the Users group (named by its SID, the same in every language) change
; that one file. A failure leaves the saver working for administrators only,
; so it is noted and setup goes on.
Function InstallSettingsFile
  ${If} ${FileExists} "$WINDIR\${SETTINGS_FILE}"
    !insertmacro Note "Kept the settings file $WINDIR\${SETTINGS_FILE}, with the settings saved in it."
  ${Else}
    !insertmacro WriteTextFile "$WINDIR\${SETTINGS_FILE}" "${DEFAULT_SETTINGS}"
    !insertmacro Note "Wrote the settings file $WINDIR\${SETTINGS_FILE}, with the default delay of ${DEFAULT_DELAY} seconds, as there was none."
  ${EndIf}
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$WINDIR\${SETTINGS_FILE}" /grant *S-1-5-32-545:M'
  Pop $0
  ${If} $0 != 0
    !insertmacro Note "Could not let users change $WINDIR\${SETTINGS_FILE} ($0): only administrators can save the settings."
  ${EndIf}
FunctionEnd

; Opening a team database runs the upgrader with the path after it as it
; stands: the upgrader takes its whole command line as the path, so quotes
; around %1 would become part of the name and every upgrade would fail.
Function RegisterFileType
  ReadRegStr $0 HKLM "${CLASSES}\.sdf" ""
  ${If} $0 != "${PROGID}"
    ${If} $0 != ""
      WriteRegStr HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SDF_TYPE}" $0
    ${Else}
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SDF_TYPE}"
    ${EndIf}
  ${EndIf}
  WriteRegStr HKLM "${CLASSES}\.sdf" "" "${PROGID}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}" "" "${PRODUCT_NAME} team database"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\DefaultIcon" "" "$WINDIR\${SAVER_NAME},0"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\shell\open\command" "" '"$WINDIR\${UPGRADER_NAME}" %1'
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
FunctionEnd

; Pushes 1 when the SCRNSAVE.EXE value on the stack names the installed
; saver, in its long or its short form (Windows writes either), else 0.
!macro IsOurSaverFunction prefix
Function ${prefix}IsOurSaver
  Exch $0
  Push $1
  GetFullPathName /SHORT $1 "$WINDIR\${SAVER_NAME}"
  ${If} $0 == ""
    StrCpy $0 0
  ${ElseIf} $0 == "$WINDIR\${SAVER_NAME}"
  ${OrIf} $0 == $1
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro IsOurSaverFunction ""
!insertmacro IsOurSaverFunction "un."

; Setup notes how ScreenSaveActive stood before it first chose Porthaven,
; so that the uninstaller can put it back; a setup run again over its own
; choice keeps that note.
Function MakeCurrentScreensaver
  ReadRegStr $0 HKCU "${DESKTOP}" "SCRNSAVE.EXE"
  Push $0
  Call IsOurSaver
  Pop $0
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "${CHOSE_SAVER}"
  ${If} $0 != 1
  ${OrIf} $1 != 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${CHOSE_SAVER}" 1
    ClearErrors
    ReadRegStr $2 HKCU "${DESKTOP}" "ScreenSaveActive"
    ${If} ${Errors}
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_ACTIVE}"
    ${Else}
      WriteRegStr HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_ACTIVE}" $2
    ${EndIf}
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP}" "SCRNSAVE.EXE" "$WINDIR\${SAVER_NAME}"
  WriteRegStr HKCU "${DESKTOP}" "ScreenSaveActive" "1"
  System::Call 'user32::SystemParametersInfo(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_SENDCHANGE})'
FunctionEnd

Function RegisterUninstaller
  SetOutPath $INSTDIR
  WriteUninstaller "$INSTDIR\${UNINSTALLER_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$WINDIR\${SAVER_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_NAME}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_NAME}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

; A running program's file can be neither replaced nor removed: an
; installed program still running (found by the file it runs from, in its
; long or its short name) is ended first. Takes the program's path from the
; stack and leaves 1 there when it ended the program, else 0.
; Room for 16384 process ids, far more than a machine runs.
!define PROCESS_LIST_BYTES 65536
!macro EndRunningProgramFunction prefix
Function ${prefix}EndRunningProgram
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  StrCpy $8 0
  GetFullPathName /SHORT $1 $0
  System::Alloc ${PROCESS_LIST_BYTES}
  Pop $2
  System::Call 'kernel32::K32EnumProcesses(p r2, i ${PROCESS_LIST_BYTES}, *i .r3) i .r4'
  ${If} $4 != 0
    IntOp $3 $3 / 4
    StrCpy $4 0
    ${DoWhile} $4 < $3
      IntOp $5 $4 * 4
      IntPtrOp $5 $2 + $5
      System::Call '*$5(i .r6)'
      ; PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE
      System::Call 'kernel32::OpenProcess(i 0x101001, i 0, i r6) p .r5'
      ${If} $5 != 0
        System::Call 'kernel32::QueryFullProcessImageNameW(p r5, i 0, w .r6, *i ${NSIS_MAX_STRLEN}) i .r7'
        ${If} $7 != 0
          ${If} $6 == $0
          ${OrIf} $6 == $1
            System::Call 'kernel32::TerminateProcess(p r5, i 1)'
            System::Call 'kernel32::WaitForSingleObject(p r5, i 10000)'
            StrCpy $8 1
          ${EndIf}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r5)'
      ${EndIf}
      IntOp $4 $4 + 1
    ${Loop}
  ${EndIf}
  System::Free $2
  StrCpy $0 $8
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro EndRunningProgramFunction ""
!insertmacro EndRunningProgramFunction "un."

; A saver or upgrader of ours still running would keep setup from replacing
; it: setup ends it, as the uninstaller does, and says so.
!macro EndInstalledProgram path
  Push "${path}"
  Call EndRunningProgram
  Pop $0
  ${If} $0 == 1
    !insertmacro Note "Ended the running ${path}."
  ${EndIf}
!macroend

; A program file still held (by a copy that runs under another name, say)
; stops setup before it replaces either program, so that the saver and the
; upgrader stay of one version. The test opens the file for writing and
; changes nothing in it.
!macro RefuseProgramInUse path
  ${If} ${FileExists} "${path}"
    ClearErrors
    FileOpen $0 "${path}" a
    ${If} ${Errors}
      !insertmacro StopSetup "Setup stopped: ${path} is in use and cannot be replaced; nothing was changed." \
        "${path} is in use and cannot be replaced.$\r$\n$\r$\nNothing was changed. Close the program that uses it, or restart Windows, then run setup again."
    ${EndIf}
    FileClose $0
  ${EndIf}
!macroend

; InstallProgram NAME SOURCE: setup stops, rather than keep the old program
; and report it installed, when the file cannot be written after all.
!macro InstallProgram name source
  ClearErrors
  File "/oname=${name}" "${source}"
  ${If} ${Errors}
    !insertmacro StopSetup "Setup stopped: could not write $WINDIR\${name}." \
      "Could not write $WINDIR\${name}.$\r$\n$\r$\nSetup stopped before it finished: run it again."
  ${EndIf}
!macroend

Section "-Install"
  !insertmacro EndInstalledProgram "$WINDIR\${SAVER_NAME}"
  !insertmacro EndInstalledProgram "$WINDIR\${UPGRADER_NAME}"
  !insertmacro RefuseProgramInUse "$WINDIR\${SAVER_NAME}"
  !insertmacro RefuseProgramInUse "$WINDIR\${UPGRADER_NAME}"
  SetOutPath $WINDIR
  ; A file that cannot be written sets the error flag instead of asking.
  SetOverwrite try
  !insertmacro InstallProgram "${SAVER_NAME}" "${SAVER}"
  !insertmacro InstallProgram "${UPGRADER_NAME}" "${UPGRADER}"
  SetOverwrite on
  Call InstallDatabase
  Call InstallSwitchFile
  Call InstallSettingsFile
  Call RegisterFileType
  ${If} $MakeCurrent == ${BST_CHECKED}
    Call MakeCurrentScreensaver
  ${EndIf}
  Call RegisterUninstaller
SectionEnd

; The uninstaller's first page says what goes from the Windows directory,
; where the saver's files stand among those of Windows.
Function un.RemovalPage
  !insertmacro MUI_HEADER_TEXT "Uninstall ${PRODUCT_NAME}" "Remove ${PRODUCT_NAME} from your computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 20u "${PRODUCT_NAME} keeps its files in the Windows directory, $WINDIR. Uninstall removes these from it and leaves the rest of the folder as it is:"
  Pop $0
  ${NSD_CreateLabel} 8u 26u 284u 58u "• ${SAVER_NAME}, the screensaver$\r$\n\
• ${UPGRADER_NAME}, which installs downloaded team databases$\r$\n\
• ${DATABASE_NAME}, the team database$\r$\n\
• ${SWITCH_FILE}, the screensaver's switch file$\r$\n\
• ${SETTINGS_FILE}, the settings (you are asked first if you saved your own)$\r$\n\
• ~ph????.tmp, unfinished copies that the upgrader left"
  Pop $0
  ${NSD_CreateLabel} 0 92u 100% 12u "Click Uninstall to start."
  Pop $0
  nsDialogs::Show
FunctionEnd

; An upgrader stopped while it copied leaves its unfinished copy beside the
; team database, named as its TemporaryCopyPath names it: ~ph, four small
; hexadecimal digits and .tmp. A file of exactly such a name is ours;
; anything else is left alone.
Function un.RemoveUpgraderLeftovers
  FindFirst $0 $1 "$WINDIR\~ph*.tmp"
  ${DoWhile} $1 != ""
    StrLen $2 $1
    StrCpy $3 $1 3
    StrCpy $4 $1 4 3
    StrCpy $5 $1 "" 7
    ; The digits read as a number and written back give the same text.
    IntOp $6 0x$4 + 0
    IntFmt $6 "%04x" $6
    ${If} $2 == 11
    ${AndIf} $3 S== "~ph"
    ${AndIf} $5 S== ".tmp"
    ${AndIf} $6 S== $4
    ${AndIfNot} ${IsFolder} "$WINDIR\$1"
      Delete "$WINDIR\$1"
      DetailPrint "Removed $WINDIR\$1, an unfinished copy that the upgrader left."
    ${EndIf}
    FindNext $0 $1
  ${Loop}
  FindClose $0
FunctionEnd

; A program file that still cannot be removed goes at the next start of
; Windows, and the uninstaller says so. Takes the file's path from the stack.
Function un.RemoveProgram
  Exch $0
  Push $0
  Call un.EndRunningProgram
  Pop $1
  ${If} $1 == 1
    DetailPrint "Ended the running $0."
  ${EndIf}
  ClearErrors
  Delete /REBOOTOK $0
  ${If} ${Errors}
    DetailPrint "Could not remove $0."
    MessageBox MB_OK|MB_ICONEXCLAMATION "Could not remove $0.$\r$\n$\r$\nDelete it once it is no longer in use." /SD IDOK
  ${ElseIf} ${FileExists} $0
    DetailPrint "$0 is in use: it will be removed when Windows next starts."
    MessageBox MB_OK|MB_ICONINFORMATION "$0 is in use.$\r$\n$\r$\nIt will be removed when Windows next starts." /SD IDOK
  ${EndIf}
  Pop $0
FunctionEnd

; The settings file holds the user's own choice when its content is not the
; one setup wrote: that one is kept unless the user asks, and kept in a
; silent uninstall.
Function un.RemoveSettingsFile
  StrCpy $0 "$WINDIR\${SETTINGS_FILE}"
  ${IfNot} ${FileExists} $0
    Return
  ${EndIf}
  StrCpy $2 user
  ClearErrors
  FileOpen $1 $0 r
  ${IfNot} ${Errors}
    FileRead $1 $3
    ${IfNot} ${Errors}
    ${AndIf} $3 S== "${DEFAULT_SETTINGS}"
      FileRead $1 $3
      ${If} ${Errors}
        StrCpy $2 setup
      ${EndIf}
    ${EndIf}
    FileClose $1
  ${EndIf}
  ${If} $2 == user
    MessageBox MB_YESNO|MB_ICONQUESTION "Your ${PRODUCT_NAME} settings are saved in $0.$\r$\n$\r$\nRemove your settings too?" /SD IDNO IDYES +2
    Return
  ${EndIf}
  Delete $0
FunctionEnd

Function un.UnregisterFileType
  ReadRegStr $0 HKLM "${CLASSES}\.sdf" ""
  ${If} $0 == "${PROGID}"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SDF_TYPE}"
    ${If} $1 != ""
      WriteRegStr HKLM "${CLASSES}\.sdf" "" $1
    ${Else}
      DeleteRegValue HKLM "${CLASSES}\.sdf" ""
      DeleteRegKey /ifempty HKLM "${CLASSES}\.sdf"
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKLM "${CLASSES}\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
FunctionEnd

; Only a choice that still names our saver is undone; the user may have
; chosen another since.
Function un.ForgetScreensaver
  ReadRegStr $0 HKCU "${DESKTOP}" "SCRNSAVE.EXE"
  Push $0
  Call un.IsOurSaver
  Pop $0
  ${If} $0 != 1
    Return
  ${EndIf}
  DeleteRegValue HKCU "${DESKTOP}" "SCRNSAVE.EXE"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "${CHOSE_SAVER}"
  ${If} $1 == 1
    ClearErrors
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_ACTIVE}"
    ${If} ${Errors}
      DeleteRegValue HKCU "${DESKTOP}" "ScreenSaveActive"
    ${Else}
      WriteRegStr HKCU "${DESKTOP}" "ScreenSaveActive" $2
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The registry first: the saver's short name is found only while it exists.
  Call un.ForgetScreensaver
  Call un.UnregisterFileType
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Push "$WINDIR\${SAVER_NAME}"
  Call un.RemoveProgram
  Push "$WINDIR\${UPGRADER_NAME}"
  Call un.RemoveProgram
  Call un.RemoveUpgraderLeftovers
  Delete "$WINDIR\${DATABASE_NAME}"
  Delete "$WINDIR\${SWITCH_FILE}"
  Call un.RemoveSettingsFile
  ; The uninstaller's own folder goes last.
  Delete "$INSTDIR\${UNINSTALLER_NAME}"
  RMDir $INSTDIR
SectionEnd
