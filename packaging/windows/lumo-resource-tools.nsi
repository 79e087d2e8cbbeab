; The installer of Lumo resource tools for 64-bit Windows, made by scripts/windows/package:
;   makensis -DVERSION=1.2.3 -DSTAGE=/path/to/install/folder -DFILES=files.nsh
;            -DUNFILES=unfiles.nsh -DOUTFILE=setup.exe lumo-resource-tools.nsi
; FILES installs the install folder file by file, UNFILES removes exactly those files and
; then the folders they were in, when empty; both are made from the install folder.
; For every user of the machine, into Program Files; /S installs silently, /PATH puts lumo
; on the PATH, /D=FOLDER (last on the command line) chooses the folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include StrFunc.nsh
!include WinMessages.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "Lumo resource tools"
!define PUBLISHER "Lumo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LumoResourceTools"
!define PRODUCT_KEY "Software\Lumo\Lumo resource tools"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define SHORTCUTS "$SMPROGRAMS\${PRODUCT}"

${UnStrRep}

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 FileDescription "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 LegalCopyright "${PUBLISHER}"

!define MUI_ICON "${__FILEDIR__}/lumo-zaftool.ico"
!define MUI_UNICON "${__FILEDIR__}/lumo-zaftool.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the default; Windows set to Chinese gets Chinese.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString ProgramsName ${LANG_ENGLISH} "Programs"
LangString ProgramsName ${LANG_SIMPCHINESE} "程序"
LangString ProgramsText ${LANG_ENGLISH} "ZAFTool, TouchTool, KPXTool and lumo, with their Start-menu entries."
LangString ProgramsText ${LANG_SIMPCHINESE} "ZAFTool、TouchTool、KPXTool 和 lumo，以及开始菜单项。"
LangString AssociationsName ${LANG_ENGLISH} "Open projects with a double-click"
LangString AssociationsName ${LANG_SIMPCHINESE} "双击打开工程"
LangString AssociationsText ${LANG_ENGLISH} "*.prozaf opens in ZAFTool, *.hmi in TouchTool."
LangString AssociationsText ${LANG_SIMPCHINESE} "*.prozaf 用 ZAFTool 打开，*.hmi 用 TouchTool 打开。"
LangString PathName ${LANG_ENGLISH} "lumo on the PATH"
LangString PathName ${LANG_SIMPCHINESE} "将 lumo 加入 PATH"
LangString PathText ${LANG_ENGLISH} "Adds the program folder to the PATH of every user, so that lumo runs in any console."
LangString PathText ${LANG_SIMPCHINESE} "将程序文件夹加入所有用户的 PATH，在任何命令行窗口中都可运行 lumo。"
LangString PathTooLong ${LANG_ENGLISH} "The PATH is too long to be changed safely; it was left as it is."
LangString PathTooLong ${LANG_SIMPCHINESE} "PATH 过长，无法安全地修改，已保持原样。"
LangString ZafDescription ${LANG_ENGLISH} "Icon fonts (*.ZAF) from numbered pictures"
LangString ZafDescription ${LANG_SIMPCHINESE} "由编号图片制作图标字库 (*.ZAF)"
LangString TouchDescription ${LANG_ENGLISH} "Touch areas (HmiConfig.bin) on the page pictures"
LangString TouchDescription ${LANG_SIMPCHINESE} "在页面图片上绘制触摸区域 (HmiConfig.bin)"
LangString KpxDescription ${LANG_ENGLISH} "Start-up configuration files (*.KPX)"
LangString KpxDescription ${LANG_SIMPCHINESE} "启动配置文件 (*.KPX)"

; Installed before: its own uninstaller removes it first, so that no file of the old version
; stays behind unlisted.
Section "-Previous"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        ExecWait '"$0\uninstall.exe" /S _?=$0'
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}
SectionEnd

Section "!$(ProgramsName)" SectionPrograms
    SectionIn RO
    SetShellVarContext all
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "${SHORTCUTS}"
    ; The programs start in the user's own folder, where TouchTool keeps its record of
    ; projects, never in Program Files.
    StrCpy $OUTDIR "%USERPROFILE%"
    CreateShortcut "${SHORTCUTS}\ZAFTool.lnk" "$INSTDIR\ZAFTool.exe" "" "$INSTDIR\ZAFTool.exe" 0 \
        SW_SHOWNORMAL "" "$(ZafDescription)"
    CreateShortcut "${SHORTCUTS}\TouchTool.lnk" "$INSTDIR\TouchTool.exe" "" "$INSTDIR\TouchTool.exe" 0 \
        SW_SHOWNORMAL "" "$(TouchDescription)"
    CreateShortcut "${SHORTCUTS}\KPXTool.lnk" "$INSTDIR\KPXTool.exe" "" "$INSTDIR\KPXTool.exe" 0 \
        SW_SHOWNORMAL "" "$(KpxDescription)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ZAFTool.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; A project type: its name, icon and open command, and the extension pointing at it.
!macro Associate EXTENSION PROGID PROGRAM DESCRIPTION
    WriteRegStr HKLM "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
    WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    WriteRegStr HKLM "Software\Classes\${EXTENSION}" "" "${PROGID}"
    WriteRegStr HKLM "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}" ""
!macroend

Section "$(AssociationsName)" SectionAssociations
    !insertmacro Associate ".prozaf" "LumoResourceTools.prozaf" "ZAFTool.exe" "ZAFTool project"
    !insertmacro Associate ".hmi" "LumoResourceTools.hmi" "TouchTool.exe" "TouchTool project"
    WriteRegDWORD HKLM "${PRODUCT_KEY}" "Associations" 1
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Off unless chosen: the PATH is every user's, and most users only start the windows.
Section /o "$(PathName)" SectionPath
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
    StrLen $1 "$0;$INSTDIR"
    ; A longer PATH would be cut short by the installer's strings.
    ${If} $1 >= ${NSIS_MAX_STRLEN}
        DetailPrint "$(PathTooLong)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
    ${Else}
        ${If} $0 == ""
            StrCpy $0 "$INSTDIR"
        ${Else}
            StrCpy $0 "$0;$INSTDIR"
        ${EndIf}
        WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$0"
        WriteRegDWORD HKLM "${PRODUCT_KEY}" "PathAdded" 1
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
SectionEnd

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionPath}
    ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPrograms} "$(ProgramsText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionAssociations} "$(AssociationsText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "$(PathText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
    SetShellVarContext all
FunctionEnd

; An extension is given back only while it still points at our type.
!macro Disassociate EXTENSION PROGID
    ReadRegStr $0 HKLM "Software\Classes\${EXTENSION}" ""
    ${If} $0 == "${PROGID}"
        DeleteRegValue HKLM "Software\Classes\${EXTENSION}" ""
    ${EndIf}
    DeleteRegValue HKLM "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}"
    DeleteRegKey /IfEmpty HKLM "Software\Classes\${EXTENSION}\OpenWithProgids"
    DeleteRegKey /IfEmpty HKLM "Software\Classes\${EXTENSION}"
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
!macroend

Section "Uninstall"
    ReadRegDWORD $0 HKLM "${PRODUCT_KEY}" "PathAdded"
    ${If} $0 == 1
        ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
        StrLen $1 $0
        ; A PATH as long as the uninstaller's strings may have been cut short: leave it.
        IntOp $2 ${NSIS_MAX_STRLEN} - 2
        ${If} $1 >= $2
            DetailPrint "$(PathTooLong)"
        ${Else}
            ; Our entry alone, wherever it stands.
            ${UnStrRep} $0 ";$0;" ";$INSTDIR;" ";"
            StrCpy $0 $0 "" 1
            StrCpy $0 $0 -1
            WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$0"
            SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
        ${EndIf}
    ${EndIf}
    ReadRegDWORD $0 HKLM "${PRODUCT_KEY}" "Associations"
    ${If} $0 == 1
        !insertmacro Disassociate ".prozaf" "LumoResourceTools.prozaf"
        !insertmacro Disassociate ".hmi" "LumoResourceTools.hmi"
        System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    ${EndIf}
    DeleteRegKey HKLM "${PRODUCT_KEY}"
    DeleteRegKey /IfEmpty HKLM "Software\Lumo"

    Delete "${SHORTCUTS}\ZAFTool.lnk"
    Delete "${SHORTCUTS}\TouchTool.lnk"
    Delete "${SHORTCUTS}\KPXTool.lnk"
    RMDir "${SHORTCUTS}"

    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
