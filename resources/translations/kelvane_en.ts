<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutPane</name>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="141"/>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="152"/>
        <source>Blacks out keys and secrets in screenshots before you paste them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="159"/>
        <source>Made by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="167"/>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="168"/>
        <source>Open %1 in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="171"/>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="172"/>
        <source>Write to %1 in your mail app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="184"/>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="185"/>
        <source>See if a newer version of Kelvane is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="192"/>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="194"/>
        <source>At most once a day, when Kelvane starts or one of its windows opens. Never in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="213"/>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="220"/>
        <source>Licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="222"/>
        <source>The libraries Kelvane uses, each with its licence as your distribution ships it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="250"/>
        <source>Licence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="287"/>
        <source>The licence of %1 is not installed: %2 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="309"/>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="330"/>
        <source>No update source is set, so there is nothing to check against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="333"/>
        <source>Last checked %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivitySummary</name>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="34"/>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secret hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secrets hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="71"/>
        <source>%1 secrets blacked out in %2 screenshots this month. %3 images checked in total.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="8"/>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="9"/>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="10"/>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <location filename="../../src/stores/AppLanguage.cpp" line="59"/>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppMenuCommands</name>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="12"/>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="15"/>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulkRedactionButton</name>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Black Out All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Restore All Originals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSource</name>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="8"/>
        <source>Screenshot file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="9"/>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="10"/>
        <source>Test shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="11"/>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecklistStatusSymbol</name>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Not done yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverRenderer</name>
    <message>
        <location filename="../../src/detection/covers/CoverRenderer.cpp" line="160"/>
        <source>REDACTED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageList</name>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="18"/>
        <source>Screenshot files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="20"/>
        <source>Copied screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="39"/>
        <source>%1 + 1 more folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="40"/>
        <source>%1 + %2 more folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>Images you copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>This session can&apos;t watch the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageRow</name>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="112"/>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="114"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="118"/>
        <source>Needs attention</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomRule</name>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="27"/>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="40"/>
        <source>Custom rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="30"/>
        <source>Like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="36"/>
        <source>%1 value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="46"/>
        <source>Never blacks out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="47"/>
        <source>Blacks out %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomRuleKind</name>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="16"/>
        <source>Looks like this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="17"/>
        <source>Paste an example, e.g. CUS-004213</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="18"/>
        <source>Exact text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="19"/>
        <source>Text to hide, e.g. Project Falcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="20"/>
        <source>Starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="21"/>
        <source>The fixed beginning, e.g. cus_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="22"/>
        <source>After a label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="23"/>
        <source>The label, e.g. Employee ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="24"/>
        <source>Regular expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="25"/>
        <source>e.g. CUS-\d{6}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomRuleRow</name>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="162"/>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="163"/>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="164"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="165"/>
        <source>How this rule finds what to hide. Regular expression is for advanced users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="166"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="167"/>
        <source>Phone numbers have spaces, which “Starts with” doesn&apos;t cross. Turn on the [Phone number detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="170"/>
        <source>Show the Phone number detector in Detectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="175"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="176"/>
        <source>Delete this rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="179"/>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="180"/>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="313"/>
        <source>%1: %2</source>
        <comment>a problem with an expression, then ICU&apos;s reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="322"/>
        <source>%1. This rule matches nothing until it is fixed.</source>
        <comment>a problem with the rule&apos;s text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomRulesPane</name>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Also black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Never black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="57"/>
        <source>Hide your own things too: customer numbers, internal hostnames, a project&apos;s code name. Paste an example and Kelvane finds values like it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="59"/>
        <source>Let safe things through, like your public support email, test keys used in docs, or internal IP addresses in demos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="62"/>
        <source>Tip: in a screenshot&apos;s Preview, select text, then right-click it and choose “Always Black Out Things Like This”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="65"/>
        <source>These win over every detector, so keep them specific: “%1 sk_” would let live Stripe keys through too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="68"/>
        <source>Add something of your own to black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="69"/>
        <source>Add something that&apos;s always safe to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="82"/>
        <source>Add Rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectorRow</name>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="83"/>
        <source>Edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="85"/>
        <source>Patterns differ from the defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="103"/>
        <source>Matches nothing until its patterns are fixed or reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="110"/>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="111"/>
        <source>Restore the built-in patterns for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Hide patterns for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Show patterns for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Hide patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Show and edit patterns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectorsPane</name>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="153"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="226"/>
        <source>Try it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="235"/>
        <source>Paste a line to test, e.g. an .env entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="236"/>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="252"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="263"/>
        <source>Show and edit patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="255"/>
        <source>Regular expressions behind each detector, for advanced users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="268"/>
        <source>Reveal the regular expressions each detector uses, and edit them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="275"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="381"/>
        <source>A detector matches when any of its patterns does. Use (?&lt;secret&gt;...) to black out only part of a match, and (?i) to ignore case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="278"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="383"/>
        <source>Switch off anything you don&apos;t want hidden. To hide something of your own, use Custom Rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="327"/>
        <source>Check the spelling or try a new search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="340"/>
        <source>%1 of %2 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="341"/>
        <source>%1 of %2 on, %n matching nothing</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="467"/>
        <source>No Results for “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="24"/>
        <source>Drop images to redact them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="25"/>
        <source>Your original files stay untouched.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="63"/>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="112"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="70"/>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="72"/>
        <source>Copy Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="79"/>
        <source>Black Out Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="84"/>
        <source>Restore Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="89"/>
        <source>Apply Default Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="96"/>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="99"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="123"/>
        <source>Black Out All in %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="130"/>
        <source>Restore Originals in %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="139"/>
        <source>Apply Default Style to %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="145"/>
        <source>Delete %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryInspector</name>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="197"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="216"/>
        <source>Black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy As Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy Redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="344"/>
        <source>Copy the image with every secret blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="346"/>
        <source>Copy the image exactly as shown, with the secrets you left visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="350"/>
        <source>Nothing is blacked out. Use Black Out All first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="388"/>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="391"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="396"/>
        <source>Copy Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="397"/>
        <source>Copy the untouched original, secrets included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="399"/>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="401"/>
        <source>Show the screenshot file in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="402"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="405"/>
        <source>Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryStyleSection</name>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="65"/>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="228"/>
        <source>%1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="235"/>
        <source>Hide style options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="236"/>
        <source>Change how this image is redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="239"/>
        <source>Use Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="241"/>
        <source>Redact this image with the default style from Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="243"/>
        <source>Save as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="245"/>
        <source>Use this style for new catches from now on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileHandling</name>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="8"/>
        <source>Replace with clean copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="9"/>
        <source>Save clean copy next to it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManagerFailure</name>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="17"/>
        <source>Nothing could show this in a file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="21"/>
        <source>No file manager answered and no program opens folders. It is here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="26"/>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingChips</name>
    <message>
        <location filename="../../src/ui/shared/FindingChips.cpp" line="149"/>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingRow</name>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Blacked out. Click to leave it visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Visible. Click to black it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="98"/>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="100"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="101"/>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="136"/>
        <source>Stop watching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="137"/>
        <source>Watch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="146"/>
        <source>%1 (made with the first screenshot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="148"/>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpsUpdateFeed</name>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="36"/>
        <source>The update address is not an https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="54"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="73"/>
        <source>The update feed is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="60"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="71"/>
        <source>The update address sent the check on to an address that is not https.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="75"/>
        <source>The update feed does not describe a release.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCodec</name>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="159"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="196"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="206"/>
        <source>The image could not be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="169"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="240"/>
        <source>The image file is damaged or not a supported image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="174"/>
        <source>The image file holds no image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="180"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="213"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="232"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="237"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="243"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="352"/>
        <source>The image is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="229"/>
        <source>The file is not a supported image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="334"/>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="348"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="355"/>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectorSectionHeader</name>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Collapse %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Expand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalCard</name>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="92"/>
        <source>1 secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="93"/>
        <source>%1 secrets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="99"/>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="239"/>
        <source>·</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalEmptyState</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="138"/>
        <source>Import Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="139"/>
        <source>Choose images to redact (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="143"/>
        <source>Import Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="148"/>
        <source>No catches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="155"/>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalEntriesModel</name>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="286"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="288"/>
        <source>Secrets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="290"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="292"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="294"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="52"/>
        <source>Nothing found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="55"/>
        <source>%1 · %2 · +%3 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalGrid</name>
    <message>
        <location filename="../../src/ui/journal/JournalGrid.cpp" line="58"/>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalGridAccessible.cpp" line="88"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="100"/>
        <source>That&apos;s already in the Journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="101"/>
        <source>Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="105"/>
        <source>Checking %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="107"/>
        <source>Checking %1 images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>1 secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>%1 secrets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>1 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>%1 images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="118"/>
        <source>Blacked out %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="120"/>
        <source>1 image had nothing to hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="122"/>
        <source>No secrets found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="125"/>
        <source>%1 images had nothing to hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="127"/>
        <source>couldn&apos;t read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="130"/>
        <source>couldn&apos;t read %1 files: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalImportPanel</name>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="18"/>
        <source>Redact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="19"/>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalNoResults</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="163"/>
        <source>Check the spelling or try a new search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="168"/>
        <source>No Results for “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalNoSelection</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="176"/>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="177"/>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalRetention</name>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="16"/>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="17"/>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="18"/>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="19"/>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <location filename="../../src/ui/journal/JournalTable.cpp" line="135"/>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="24"/>
        <source>%1 of %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="26"/>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>1 screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>%1 screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="30"/>
        <source>1 secret blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="31"/>
        <source>%1 secrets blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="32"/>
        <source>%1 · %2 · originals auto-delete after %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="52"/>
        <source>Select a single screenshot to copy it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="53"/>
        <source>Select a screenshot to copy it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="57"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="59"/>
        <source>Copy the original image (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="60"/>
        <source>Copy the image as shown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="66"/>
        <source>Delete %1 screenshots (%2). You can undo with %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="69"/>
        <source>Delete (%1). You can undo with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="74"/>
        <source>Hide details (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="75"/>
        <source>Show details (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="80"/>
        <source>Redact images you already have (%1). You can also drop them here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="86"/>
        <source>Removed 1 screenshot whose files were deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="87"/>
        <source>Removed %1 screenshots whose files were deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="112"/>
        <source>Choose a folder whose images to redact (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalToolbar</name>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="25"/>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="34"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="35"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="50"/>
        <source>Show as thumbnails or as a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="42"/>
        <source>Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="43"/>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="61"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="63"/>
        <source>Filter screenshots by file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="78"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="84"/>
        <source>Import Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="87"/>
        <source>Import Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="97"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="101"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="106"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="108"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="111"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="114"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="56"/>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="72"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="74"/>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="76"/>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="121"/>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="124"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="177"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LatestCatch</name>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="72"/>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="74"/>
        <source>Last catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="204"/>
        <source>Copy Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="205"/>
        <source>Copy the original image (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="206"/>
        <source>Black Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="207"/>
        <source>Cover every secret again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="211"/>
        <source>Copy Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="212"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="213"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="214"/>
        <source>Put the original back and copy it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="113"/>
        <source>Always Black Out Things Like This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="117"/>
        <source>Never Black Out This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="122"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <location filename="../../src/ui/preview/LiveTextOverlay.cpp" line="145"/>
        <source>Text in the image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarIcon</name>
    <message>
        <location filename="../../src/ui/tray/MenuBarIcon.cpp" line="57"/>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/MenuBarIcon.cpp" line="63"/>
        <source>Checking an image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiSelectionInspector</name>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="71"/>
        <source>Apply Default Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="140"/>
        <source>%1 screenshots selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>1 secret found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>%1 secrets found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="146"/>
        <source>Black out every secret in the %1 screenshots that show some. Undo with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="148"/>
        <source>Show every secret again in the %1 selected screenshots. Undo with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="150"/>
        <source>Redact all selected screenshots with the default style from Settings. Undo with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="153"/>
        <source>Delete %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="155"/>
        <source>Delete from the Journal (%1). Undo with %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoCatchYet</name>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="23"/>
        <source>Nothing caught yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="31"/>
        <source>Take a screenshot with a key in it, or run a quick test to see Kelvane work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="38"/>
        <source>Run a Test Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="42"/>
        <source>Try Kelvane on a fake .env file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="163"/>
        <source>Part of it could not be recognised%1, so secrets there may still show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="158"/>
        <source>Its text could not be recognised%1, so it was not checked for secrets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="153"/>
        <source>It could not be read as an image%1, so it was not checked for secrets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="147"/>
        <source>The Journal could not keep its original%1, so it was left as it is and may still show secrets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="137"/>
        <source>%1 is not protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="91"/>
        <source>1 secret blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="49"/>
        <source>1 Journal entry could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="50"/>
        <source>%1 Journal entries could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="51"/>
        <source>They were left out of the Journal and kept unchanged in a file beside its index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="60"/>
        <source>1 original in the Journal is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="61"/>
        <source>%1 originals in the Journal are damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="62"/>
        <source>Their entries are kept as they are. Undo and Restore Original may not give those screenshots back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="92"/>
        <source>%1 secrets blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="102"/>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="103"/>
        <source>%1. Your clipboard now holds the clean copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="128"/>
        <source>%1. Clean copy is on your clipboard, ready to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="132"/>
        <source>%1. The screenshot file is now clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="111"/>
        <source>%1. The clean file could not be written; the clean copy is on your clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="115"/>
        <source>%1. The clean file could not be written; the clean image is in the Journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="119"/>
        <source>%1. This image format cannot be written here, so a clean copy was saved beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="131"/>
        <source>%1. A clean copy was saved beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="187"/>
        <location filename="../../src/engine/Notifier.cpp" line="191"/>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="189"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="32"/>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="37"/>
        <source>A new version of Kelvane is ready to install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="47"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="48"/>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="52"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="53"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="58"/>
        <source>Run a Test Shot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="64"/>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="67"/>
        <source>Quit Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="76"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="77"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="78"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="139"/>
        <source>No patterns. This detector will never match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="147"/>
        <source>Add Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="148"/>
        <source>Add another pattern for this detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="152"/>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="153"/>
        <source>Restore the built-in patterns for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="187"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="198"/>
        <source>Blacks out %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternEditor::RowView</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="67"/>
        <source>How this pattern finds the secret. Regular expression is for advanced users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="71"/>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="77"/>
        <source>Remove this pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="78"/>
        <source>Remove Pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeekableImage</name>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="398"/>
        <source>Screenshot preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="399"/>
        <source>Press and hold to see the original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Hold to peek</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="178"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="424"/>
        <source>Redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="179"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="409"/>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="181"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="182"/>
        <source>Switch between the redacted image and the original (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom out (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="204"/>
        <source>Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="205"/>
        <source>Zoom to fit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual size (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom in (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="226"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="227"/>
        <source>Copy the selected text, or the whole image when nothing is selected (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="259"/>
        <source>Original. Every secret is visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="277"/>
        <source>Screenshot deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="413"/>
        <source>Nothing blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="414"/>
        <source>%1 of %2 secrets blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="422"/>
        <source>As Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="436"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="537"/>
        <source>“%1” won&apos;t be blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="538"/>
        <source>Things like “%1” will be blacked out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyFact</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyFact.cpp" line="52"/>
        <source>Guaranteed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="68"/>
        <source>1 original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="69"/>
        <source>%1 originals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Only intercepted images are kept, so you can undo. Screenshots with nothing sensitive are never recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="83"/>
        <source>Keep originals for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="92"/>
        <source>Stored now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="96"/>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="97"/>
        <source>Open the folder where originals are kept on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="105"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="110"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="115"/>
        <source>Open Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="116"/>
        <source>Review intercepted screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="123"/>
        <source>Delete All Originals...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="124"/>
        <source>Permanently delete every stored original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="138"/>
        <source>Deleting originals...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="151"/>
        <source>On this computer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="158"/>
        <source>Screenshots stay on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="159"/>
        <source>Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="161"/>
        <source>No account, no analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="162"/>
        <source>Kelvane never sends screenshots or usage data anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="163"/>
        <source>Unrecoverable redaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="164"/>
        <source>Every style replaces the secret&apos;s pixels. Blur and Mosaic are drawn from made-up text, never from the secret, so they can&apos;t be reversed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="207"/>
        <source>Delete every original in the Journal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="212"/>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtectionLevel</name>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="9"/>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="10"/>
        <source>Partly protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="11"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtectionPane</name>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="89"/>
        <source>Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="90"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="94"/>
        <source>Copied screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="92"/>
        <source>Catches screenshots copied to the clipboard and images copied from other apps. They never touch the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>Watched folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>New images saved to these folders are checked the moment they appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="106"/>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="108"/>
        <source>Choose more folders to watch for new images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="149"/>
        <source>Screenshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="151"/>
        <source>Follows the folder your desktop&apos;s screenshot tool saves to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="157"/>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="191"/>
        <source>When a secret is found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="197"/>
        <source>Screenshot file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="204"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="207"/>
        <source>Put the clean image on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="208"/>
        <source>So %1 in Slack, Discord or ChatGPT pastes the safe version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="212"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="213"/>
        <source>Show a notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="222"/>
        <source>Kelvane can&apos;t show notifications: no notification service is running on this desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="265"/>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="270"/>
        <source>Light, Dark, or follow the system setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="271"/>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="279"/>
        <source>Language for Kelvane only. System follows the language of your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="287"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="293"/>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="294"/>
        <source>Quit and reopen Kelvane in the new language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="302"/>
        <source>Restart Kelvane to use the new language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="352"/>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="354"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="356"/>
        <source>Show floating thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="357"/>
        <source>While the thumbnail is visible the file isn&apos;t saved yet, and dragging it sends the unscanned original. Off is safer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="364"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="365"/>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="378"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="379"/>
        <source>Bring back the screenshot thumbnail. Captures dragged from it won&apos;t be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="433"/>
        <source>Choose folders where Kelvane should check new images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="439"/>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtectionSwitch</name>
    <message>
        <location filename="../../src/ui/panel/ProtectionSwitch.cpp" line="12"/>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedactionKind</name>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="8"/>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="9"/>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="10"/>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="11"/>
        <source>Mosaic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedactionLabel</name>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="8"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="9"/>
        <source>&quot;REDACTED&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="10"/>
        <source>Kind of secret</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedactionState</name>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="9"/>
        <source>Redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="10"/>
        <source>Partly redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="11"/>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedactionStyle</name>
    <message>
        <location filename="../../src/detection/covers/RedactionStyle.cpp" line="16"/>
        <source>Solid with label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="84"/>
        <source>the parentheses do not pair up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="77"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="86"/>
        <source>a [ is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="81"/>
        <source>a ( is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="83"/>
        <source>a ) has no ( before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="89"/>
        <source>a \ at the end has nothing to escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="90"/>
        <source>unknown backslash sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="92"/>
        <source>unknown Unicode property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="95"/>
        <source>a { is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="96"/>
        <source>a {min,max} count is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="98"/>
        <source>in {min,max} the max is below the min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="100"/>
        <source>a number is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="103"/>
        <source>a back-reference names a group that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="105"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="125"/>
        <source>unknown flag in (?...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="107"/>
        <source>a look-behind must have a bounded length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="109"/>
        <source>a range [x-y] runs backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="111"/>
        <source>a group name is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="113"/>
        <source>the expression is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="115"/>
        <source>a set cannot contain a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="117"/>
        <source>a feature that is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="122"/>
        <source>%1 has nothing before it to repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="126"/>
        <source>syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="148"/>
        <source>%1, at character %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleBuilder</name>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="102"/>
        <source>1 capital letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="103"/>
        <source>%1 capital letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="107"/>
        <source>1 lowercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="108"/>
        <source>%1 lowercase letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="112"/>
        <source>1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="113"/>
        <source>%1 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="119"/>
        <source>a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="164"/>
        <source>about %1 letters and digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="233"/>
        <source>Paste a longer example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="237"/>
        <source>Use at least 2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="241"/>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="314"/>
        <source>This isn&apos;t a valid regular expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="273"/>
        <source>values like this: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="274"/>
        <source>, then </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="279"/>
        <source>“%1”, in any letter case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="283"/>
        <source>%1 followed by at least %2 letters, digits, _ or -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="289"/>
        <source>the value written after “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="293"/>
        <source>whatever your regular expression matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleCategory</name>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="17"/>
        <source>AI Providers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="18"/>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="19"/>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="21"/>
        <source>Source Control &amp; Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="22"/>
        <source>Messaging &amp; Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="24"/>
        <source>Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="26"/>
        <source>Tokens &amp; Private Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="27"/>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="28"/>
        <source>Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="30"/>
        <source>Custom Rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleKindPicker</name>
    <message>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="52"/>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="65"/>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../../src/ui/shared/SearchField.cpp" line="70"/>
        <location filename="../../src/ui/shared/SearchField.cpp" line="71"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecretRule</name>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="50"/>
        <source>Anthropic API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="52"/>
        <source>OpenRouter key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="55"/>
        <source>OpenAI API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="59"/>
        <source>Google / Gemini API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="61"/>
        <source>Hugging Face token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="63"/>
        <source>Groq API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="65"/>
        <source>Replicate token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="67"/>
        <source>xAI API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="78"/>
        <source>Stripe secret key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="84"/>
        <source>Stripe webhook secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="96"/>
        <source>AWS access key ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="100"/>
        <source>AWS secret access key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="106"/>
        <source>GCP service account key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="110"/>
        <source>Azure storage key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="120"/>
        <source>Vercel / Supabase token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="134"/>
        <source>GitHub token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="142"/>
        <source>GitLab token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="147"/>
        <source>npm token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="163"/>
        <source>Slack token or webhook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="174"/>
        <source>Discord bot token or webhook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="182"/>
        <source>Telegram bot token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="186"/>
        <source>SendGrid API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="190"/>
        <source>Twilio API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="200"/>
        <source>Database credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="218"/>
        <source>Private key block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="226"/>
        <source>JSON Web Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="230"/>
        <source>Bearer or API key header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="235"/>
        <source>2FA setup URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="247"/>
        <source>Secret in .env or config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="261"/>
        <source>Labelled password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="275"/>
        <source>Credit card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="279"/>
        <source>US Social Security number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="282"/>
        <source>IBAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="286"/>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="291"/>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="296"/>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectAllButton</name>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Show every secret (restores the original)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Black out every secret</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="61"/>
        <source>Kelvane Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="70"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="235"/>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="237"/>
        <source>Detectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="239"/>
        <source>Redaction Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="241"/>
        <source>Custom Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="243"/>
        <source>Journal &amp; Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="245"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupChecklist</name>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="35"/>
        <source>Screenshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Check again whether Kelvane can read new screenshots in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="38"/>
        <source>Copied screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Check images copied to the clipboard before you paste them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="41"/>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="42"/>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="53"/>
        <source>Turn off floating thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="54"/>
        <source>Dragging the thumbnail sends the file before it can be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="69"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="230"/>
        <source>A quick heads-up with Undo when something is blacked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="72"/>
        <source>Stay protected after a restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Start Kelvane automatically when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turning Off...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="219"/>
        <source>Images you copy are checked before you paste them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="220"/>
        <source>This session doesn&apos;t let apps watch the clipboard, so copied images can&apos;t be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="231"/>
        <source>No notification service is running on this desktop.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="94"/>
        <source>Welcome to Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="139"/>
        <source>Keep secrets out of your screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="147"/>
        <source>Keep taking screenshots the way you always do. Kelvane checks each one on this computer and blacks out keys before you paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="162"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="165"/>
        <source>Close setup. Kelvane keeps running in the tray.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShieldEngine</name>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="673"/>
        <source>Clipboard image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="1392"/>
        <source>Test shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="32"/>
        <source>Restore Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="37"/>
        <source>Black Out All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="42"/>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="47"/>
        <source>Black Out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="52"/>
        <source>Change Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="58"/>
        <source>Delete Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="59"/>
        <source>Delete %1 Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusHeader</name>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="86"/>
        <source>Checking a new image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="89"/>
        <source>Screenshots aren&apos;t checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="91"/>
        <source>All capture paths guarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="96"/>
        <source>1 capture path open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="97"/>
        <source>%1 capture paths open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Resume protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Pause protection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusRow</name>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>1 secret blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>All %1 secrets blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="101"/>
        <source>%1 of %2 left visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="105"/>
        <source>Showing the original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="112"/>
        <source>Safe to share. The file matches this preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="114"/>
        <source>The file shows exactly what you see here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="118"/>
        <source>The file and copied image contain every secret.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="168"/>
        <source>Black Out All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="170"/>
        <source>Cover every secret again and update the screenshot file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleControls</name>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="120"/>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <source>From square to fully rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="131"/>
        <source>Padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <source>How far the cover reaches beyond each secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="105"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="106"/>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="113"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="116"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="250"/>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="142"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="146"/>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="143"/>
        <source>Text printed on each cover, e.g. which kind of secret was there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="160"/>
        <source>An opaque box in the color you pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="162"/>
        <source>Filled with the surrounding background, as if the text was never there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="164"/>
        <source>Looks blurred, but is drawn from made-up text, so nothing can be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="166"/>
        <source>Looks pixelated, but is drawn from made-up text, so nothing can be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="174"/>
        <source>Box color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="175"/>
        <source>%1 uses the colors around each secret</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StylePane</name>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Default style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Used for new catches. Screenshots already in the Journal keep the style they were redacted with; change those from the Journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="121"/>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="124"/>
        <source>Go back to near-black boxes with slightly rounded corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="161"/>
        <source>Every style removes the secret first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="162"/>
        <source>Blur and Mosaic only imitate the look. They&apos;re drawn from made-up text over the erased area, so nothing can be recovered from them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StylePreview</name>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="78"/>
        <source>Preview of the redaction style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Fit the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="103"/>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="104"/>
        <source>Zoom in. You can also pinch or %1-scroll, and drag to move around.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TesseractRecognizer</name>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="282"/>
        <source>The text recognizer could not start: its English language data is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="714"/>
        <source>The image has no pixels to read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestShotStage</name>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="45"/>
        <source>Try it on a fake .env file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="89"/>
        <source>Run the real detector on this fake terminal. Nothing leaves your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="261"/>
        <source>Reading the text on-device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="266"/>
        <source>1 secret blacked out in %1 ms. This is exactly what your clipboard gets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="268"/>
        <source>%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="271"/>
        <source>These keys are made up. Nothing leaves your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Run Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Take Test Shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TesterResult</name>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="79"/>
        <source>Nothing would be blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="87"/>
        <source>Test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="202"/>
        <source>%1 matches nothing until its patterns are fixed or reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="204"/>
        <source>%1 matches nothing until it is fixed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThirdPartyLicences</name>
    <message>
        <location filename="../../src/ui/settings/ThirdPartyLicences.cpp" line="192"/>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="67"/>
        <source>Show Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="74"/>
        <source>Quit Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePrompts</name>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="25"/>
        <source>A new version of Kelvane is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="26"/>
        <source>Kelvane %1 is available. You have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="30"/>
        <source>Install it the way you installed Kelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="31"/>
        <source>Get it from its page, or the way you installed Kelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="36"/>
        <source>Open Release Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="51"/>
        <source>The release page could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="53"/>
        <source>Nothing on this computer could open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="70"/>
        <source>Kelvane is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="72"/>
        <source>Kelvane %1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="75"/>
        <source>Kelvane can&apos;t check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="77"/>
        <source>No update source is set, so there is nothing to check against. New versions come the way you installed Kelvane; an update source can be set as &quot;%1&quot; in Kelvane&apos;s settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="83"/>
        <source>Kelvane couldn&apos;t check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="84"/>
        <source>The update source could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="85"/>
        <source>Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="98"/>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekBars</name>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="33"/>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="96"/>
        <source>%1: nothing checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>1 secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>%1 secrets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>1 screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>%1 screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>1 image checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>%1 images checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="102"/>
        <source>%1: %2 blacked out in %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
