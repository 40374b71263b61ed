<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>AboutPane</name>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="141"/>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="152"/>
        <source>Blacks out keys and secrets in screenshots before you paste them.</source>
        <translation>在你粘贴截图之前，涂黑其中的密钥和机密。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="159"/>
        <source>Made by %1</source>
        <translation>由 %1 制作</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="167"/>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="168"/>
        <source>Open %1 in your browser</source>
        <translation>在浏览器中打开 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="171"/>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="172"/>
        <source>Write to %1 in your mail app</source>
        <translation>在邮件应用中写信给 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="184"/>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="185"/>
        <source>See if a newer version of Kelvane is available</source>
        <translation>查看是否有更新版本的 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="192"/>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="194"/>
        <source>At most once a day, when Kelvane starts or one of its windows opens. Never in the background.</source>
        <translation>每天最多一次，在 Kelvane 启动或打开其窗口时。从不在后台进行。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="213"/>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="220"/>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="222"/>
        <source>The libraries Kelvane uses, each with its licence as your distribution ships it</source>
        <translation>Kelvane 使用的库，以及你的发行版随附的各自许可证</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>The licence of a library Kelvane uses, as your distribution ships it</source>
        <translation type="vanished">Kelvane 所用库的许可证，按你的发行版所附内容显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="250"/>
        <source>Licence text</source>
        <translation>许可证文本</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="287"/>
        <source>The licence of %1 is not installed: %2 is missing.</source>
        <translation>%1 的许可证未安装：缺少 %2。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="309"/>
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="330"/>
        <source>No update source is set, so there is nothing to check against.</source>
        <translation>未设置更新来源，因此没有可检查的内容。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="333"/>
        <source>Last checked %1</source>
        <translation>上次检查：%1</translation>
    </message>
</context>
<context>
    <name>ActivitySummary</name>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="34"/>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secret hidden</source>
        <translation>个机密已隐藏</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secrets hidden</source>
        <translation>个机密已隐藏</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshot</source>
        <translation>张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshots</source>
        <translation>张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="71"/>
        <source>%1 secrets blacked out in %2 screenshots this month. %3 images checked in total.</source>
        <translation>本月已在 %2 张截图中涂黑 %1 个机密。共检查了 %3 张图片。</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="8"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="9"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="10"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <location filename="../../src/stores/AppLanguage.cpp" line="59"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>AppMenuCommands</name>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="12"/>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="15"/>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
</context>
<context>
    <name>BulkRedactionButton</name>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Black Out All</source>
        <translation>全部涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Restore All Originals</source>
        <translation>全部恢复原图</translation>
    </message>
</context>
<context>
    <name>CaptureSource</name>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="8"/>
        <source>Screenshot file</source>
        <translation>截图文件</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="9"/>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="10"/>
        <source>Test shot</source>
        <translation>测试截图</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="11"/>
        <source>Imported</source>
        <translation>已导入</translation>
    </message>
</context>
<context>
    <name>ChecklistStatusSymbol</name>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Not done yet</source>
        <translation>尚未完成</translation>
    </message>
</context>
<context>
    <name>CoverRenderer</name>
    <message>
        <location filename="../../src/detection/covers/CoverRenderer.cpp" line="160"/>
        <source>REDACTED</source>
        <translation>已遮盖</translation>
    </message>
</context>
<context>
    <name>CoverageList</name>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="18"/>
        <source>Screenshot files</source>
        <translation>截图文件</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="20"/>
        <source>Copied screenshots</source>
        <translation>复制的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="39"/>
        <source>%1 + 1 more folder</source>
        <translation>%1 + 另外 1 个文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="40"/>
        <source>%1 + %2 more folders</source>
        <translation>%1 + 另外 %2 个文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>Images you copy</source>
        <translation>你复制的图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>This session can&apos;t watch the clipboard</source>
        <translation>此会话无法监视剪贴板</translation>
    </message>
</context>
<context>
    <name>CoverageRow</name>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="112"/>
        <source>Protected</source>
        <translation>已保护</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="114"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="118"/>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
</context>
<context>
    <name>CustomRule</name>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="27"/>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="40"/>
        <source>Custom rule</source>
        <translation>自定义规则</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="30"/>
        <source>Like %1</source>
        <translation>类似 %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="36"/>
        <source>%1 value</source>
        <translation>%1 的值</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="46"/>
        <source>Never blacks out %1</source>
        <translation>从不涂黑：%1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="47"/>
        <source>Blacks out %1</source>
        <translation>涂黑：%1</translation>
    </message>
</context>
<context>
    <name>CustomRuleKind</name>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="16"/>
        <source>Looks like this</source>
        <translation>形如示例</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="17"/>
        <source>Paste an example, e.g. CUS-004213</source>
        <translation>粘贴一个示例，例如 CUS-004213</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="18"/>
        <source>Exact text</source>
        <translation>精确文本</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="19"/>
        <source>Text to hide, e.g. Project Falcon</source>
        <translation>要隐藏的文本，例如 Project Falcon</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="20"/>
        <source>Starts with</source>
        <translation>开头为</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="21"/>
        <source>The fixed beginning, e.g. cus_</source>
        <translation>固定开头，例如 cus_</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="22"/>
        <source>After a label</source>
        <translation>位于标签之后</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="23"/>
        <source>The label, e.g. Employee ID</source>
        <translation>标签，例如 员工编号</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="24"/>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="25"/>
        <source>e.g. CUS-\d{6}</source>
        <translation>例如 CUS-\d{6}</translation>
    </message>
</context>
<context>
    <name>CustomRuleRow</name>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="162"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="163"/>
        <source>Name (optional)</source>
        <translation>名称（可选）</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="164"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="165"/>
        <source>How this rule finds what to hide. Regular expression is for advanced users.</source>
        <translation>此规则查找要隐藏内容的方式。正则表达式适合高级用户。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="166"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="167"/>
        <source>Phone numbers have spaces, which “Starts with” doesn&apos;t cross. Turn on the [Phone number detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”.</source>
        <translation>电话号码含有空格，“开头为”无法跨越空格。请改为开启[Phone number 检测器](kelvane://detector/pii.phone)，或用“形如示例”粘贴完整号码。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="170"/>
        <source>Show the Phone number detector in Detectors</source>
        <translation>在检测器中显示 Phone number 检测器</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="175"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="176"/>
        <source>Delete this rule</source>
        <translation>删除此规则</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="179"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="180"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is on</source>
        <translation>规则已开启</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is off</source>
        <translation>规则已关闭</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="313"/>
        <source>%1: %2</source>
        <comment>a problem with an expression, then ICU&apos;s reason</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="322"/>
        <source>%1. This rule matches nothing until it is fixed.</source>
        <comment>a problem with the rule&apos;s text</comment>
        <translation>%1。此规则在修正之前不匹配任何内容。</translation>
    </message>
</context>
<context>
    <name>CustomRulesPane</name>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Also black out</source>
        <translation>另外涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Never black out</source>
        <translation>从不涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="57"/>
        <source>Hide your own things too: customer numbers, internal hostnames, a project&apos;s code name. Paste an example and Kelvane finds values like it.</source>
        <translation>也可隐藏你自己的内容：客户编号、内部主机名、项目代号。粘贴一个示例，Kelvane 会找出类似的值。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="59"/>
        <source>Let safe things through, like your public support email, test keys used in docs, or internal IP addresses in demos.</source>
        <translation>放行安全的内容，例如公开的支持邮箱、文档中的测试密钥或演示中的内部 IP 地址。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="62"/>
        <source>Tip: in a screenshot&apos;s Preview, select text, then right-click it and choose “Always Black Out Things Like This”.</source>
        <translation>提示：在截图的预览中选中文字，右键点按并选择“始终涂黑此类内容”。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="65"/>
        <source>These win over every detector, so keep them specific: “%1 sk_” would let live Stripe keys through too.</source>
        <translation>这些规则优先于所有检测器，因此请尽量具体：“%1 sk_”也会放行真实的 Stripe 密钥。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="68"/>
        <source>Add something of your own to black out</source>
        <translation>添加你要涂黑的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="69"/>
        <source>Add something that&apos;s always safe to show</source>
        <translation>添加始终可以显示的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="82"/>
        <source>Add Rule</source>
        <translation>添加规则</translation>
    </message>
</context>
<context>
    <name>DetectorRow</name>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="83"/>
        <source>Edited</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="85"/>
        <source>Patterns differ from the defaults</source>
        <translation>模式与默认不同</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="103"/>
        <source>Matches nothing until its patterns are fixed or reset.</source>
        <translation>在修正或恢复其模式之前不匹配任何内容。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="110"/>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="111"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>恢复 %1 的内置模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is on</source>
        <translation>检测器已开启</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is off</source>
        <translation>检测器已关闭</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Hide patterns for %1</source>
        <translation>隐藏 %1 的模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Show patterns for %1</source>
        <translation>显示 %1 的模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Hide patterns</source>
        <translation>隐藏模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Show and edit patterns</source>
        <translation>显示和编辑模式</translation>
    </message>
</context>
<context>
    <name>DetectorsPane</name>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="153"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="226"/>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="235"/>
        <source>Paste a line to test, e.g. an .env entry</source>
        <translation>粘贴一行进行测试，例如 .env 条目</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="236"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="252"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="263"/>
        <source>Show and edit patterns</source>
        <translation>显示和编辑模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="255"/>
        <source>Regular expressions behind each detector, for advanced users.</source>
        <translation>每个检测器背后的正则表达式，供高级用户使用。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="268"/>
        <source>Reveal the regular expressions each detector uses, and edit them</source>
        <translation>显示并编辑每个检测器使用的正则表达式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="275"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="381"/>
        <source>A detector matches when any of its patterns does. Use (?&lt;secret&gt;...) to black out only part of a match, and (?i) to ignore case.</source>
        <translation>任一模式匹配时检测器即匹配。用 (?&lt;secret&gt;...) 只涂黑匹配的一部分，用 (?i) 忽略大小写。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="278"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="383"/>
        <source>Switch off anything you don&apos;t want hidden. To hide something of your own, use Custom Rules.</source>
        <translation>关闭不想隐藏的内容。要隐藏自己的内容，请使用自定义规则。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="327"/>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="340"/>
        <source>%1 of %2 on</source>
        <translation>已开启 %1 / %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="341"/>
        <source>%1 of %2 on, %n matching nothing</source>
        <translation>
            <numerusform>已开启 %1/%2 个，%n 个不匹配任何内容</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="467"/>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="24"/>
        <source>Drop images to redact them</source>
        <translation>拖放图像以进行涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="25"/>
        <source>Your original files stay untouched.</source>
        <translation>你的原图不会被改动。</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="63"/>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="112"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="70"/>
        <source>Copy Image</source>
        <translation>拷贝图像</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="72"/>
        <source>Copy Original</source>
        <translation>拷贝原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="79"/>
        <source>Black Out Again</source>
        <translation>重新涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="84"/>
        <source>Restore Original</source>
        <translation>恢复原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="89"/>
        <source>Apply Default Style</source>
        <translation>应用默认样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="96"/>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="99"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="123"/>
        <source>Black Out All in %1 Screenshots</source>
        <translation>涂黑 %1 张截图中的全部内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="130"/>
        <source>Restore Originals in %1 Screenshots</source>
        <translation>恢复 %1 张截图的原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="139"/>
        <source>Apply Default Style to %1 Screenshots</source>
        <translation>将默认样式应用到 %1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="145"/>
        <source>Delete %1 Screenshots</source>
        <translation>删除 %1 张截图</translation>
    </message>
</context>
<context>
    <name>EntryInspector</name>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="197"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="216"/>
        <source>Black out</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy As Shown</source>
        <translation>按显示复制</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy Redacted</source>
        <translation>复制遮盖版</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="344"/>
        <source>Copy the image with every secret blacked out</source>
        <translation>复制所有机密均已涂黑的图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="346"/>
        <source>Copy the image exactly as shown, with the secrets you left visible</source>
        <translation>按当前显示复制图片，包括你保留可见的机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="350"/>
        <source>Nothing is blacked out. Use Black Out All first.</source>
        <translation>没有涂黑任何内容。请先使用“全部涂黑”。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="388"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="391"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>放大预览并与原图比较 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="396"/>
        <source>Copy Original</source>
        <translation>拷贝原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="397"/>
        <source>Copy the untouched original, secrets included</source>
        <translation>复制未经处理的原图，包含机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="399"/>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="401"/>
        <source>Show the screenshot file in its folder</source>
        <translation>在所在文件夹中显示截图文件</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="402"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="405"/>
        <source>Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.</source>
        <translation>从日志中删除（%1）。截图文件保持不变。按 %2 撤销。</translation>
    </message>
</context>
<context>
    <name>EntryStyleSection</name>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="65"/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="228"/>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="235"/>
        <source>Hide style options</source>
        <translation>隐藏样式选项</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="236"/>
        <source>Change how this image is redacted</source>
        <translation>更改此图片的遮盖方式</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="239"/>
        <source>Use Default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="241"/>
        <source>Redact this image with the default style from Settings</source>
        <translation>用设置中的默认样式遮盖此图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="243"/>
        <source>Save as Default</source>
        <translation>存为默认</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="245"/>
        <source>Use this style for new catches from now on</source>
        <translation>今后新捕获的截图都使用此样式</translation>
    </message>
</context>
<context>
    <name>FileHandling</name>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="8"/>
        <source>Replace with clean copy</source>
        <translation>用干净副本替换</translation>
    </message>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="9"/>
        <source>Save clean copy next to it</source>
        <translation>在旁边保存干净副本</translation>
    </message>
</context>
<context>
    <name>FileManagerFailure</name>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="17"/>
        <source>Nothing could show this in a file manager</source>
        <translation>没有文件管理器能显示此项</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="21"/>
        <source>No file manager answered and no program opens folders. It is here:
%1</source>
        <translation>没有文件管理器响应，也没有程序可以打开文件夹。它位于：
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="26"/>
        <source>Copy Path</source>
        <translation>拷贝路径</translation>
    </message>
</context>
<context>
    <name>FindingChips</name>
    <message>
        <location filename="../../src/ui/shared/FindingChips.cpp" line="149"/>
        <source>+%1 more</source>
        <translation>另外 %1 项</translation>
    </message>
</context>
<context>
    <name>FindingRow</name>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Blacked out. Click to leave it visible.</source>
        <translation>已涂黑。点按以保留可见。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Visible. Click to black it out.</source>
        <translation>可见。点按以遮盖。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="98"/>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="100"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="101"/>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="136"/>
        <source>Stop watching %1</source>
        <translation>停止监视 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="137"/>
        <source>Watch %1</source>
        <translation>监视 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="146"/>
        <source>%1 (made with the first screenshot)</source>
        <translation>%1（首次截图时创建）</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="148"/>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
</context>
<context>
    <name>HttpsUpdateFeed</name>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="36"/>
        <source>The update address is not an https address.</source>
        <translation>更新地址不是 https 地址。</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="54"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="73"/>
        <source>The update feed is larger than %1 bytes.</source>
        <translation>更新源大于 %1 字节。</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="60"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="71"/>
        <source>The update address sent the check on to an address that is not https.</source>
        <translation>更新地址将检查转到了一个非 https 地址。</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="75"/>
        <source>The update feed does not describe a release.</source>
        <translation>更新源没有描述任何版本。</translation>
    </message>
</context>
<context>
    <name>ImageCodec</name>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="159"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="196"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="206"/>
        <source>The image could not be decoded.</source>
        <translation>无法解码该图像。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="169"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="240"/>
        <source>The image file is damaged or not a supported image.</source>
        <translation>图像文件已损坏或不是受支持的图像。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="174"/>
        <source>The image file holds no image.</source>
        <translation>图像文件中没有图像。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="180"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="213"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="232"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="237"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="243"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="352"/>
        <source>The image is too large.</source>
        <translation>图像太大。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="229"/>
        <source>The file is not a supported image.</source>
        <translation>该文件不是受支持的图像。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="334"/>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="348"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="355"/>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
</context>
<context>
    <name>InspectorSectionHeader</name>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Collapse %1</source>
        <translation>收起%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Expand %1</source>
        <translation>展开%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Collapsed</source>
        <translation>已收起</translation>
    </message>
</context>
<context>
    <name>JournalCard</name>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="92"/>
        <source>1 secret</source>
        <translation>1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="93"/>
        <source>%1 secrets</source>
        <translation>%1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="99"/>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="239"/>
        <source>·</source>
        <translation>·</translation>
    </message>
</context>
<context>
    <name>JournalEmptyState</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="138"/>
        <source>Import Images...</source>
        <translation>导入图像...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="139"/>
        <source>Choose images to redact (%1)</source>
        <translation>选择要涂黑的图像 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="143"/>
        <source>Import Folder...</source>
        <translation>导入文件夹...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="148"/>
        <source>No catches yet</source>
        <translation>尚无拦截</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="155"/>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation>Kelvane 涂黑机密后，原图会在这里保留 %1，以便撤销。不含机密的截图从不保存。

要涂黑已有的图像，请拖放到这里。</translation>
    </message>
</context>
<context>
    <name>JournalEntriesModel</name>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="286"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="288"/>
        <source>Secrets</source>
        <translation>机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="290"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="292"/>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="294"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="52"/>
        <source>Nothing found</source>
        <translation>未发现任何内容</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="55"/>
        <source>%1 · %2 · +%3 more</source>
        <translation>%1 · %2 · 另有 %3 项</translation>
    </message>
</context>
<context>
    <name>JournalGrid</name>
    <message>
        <location filename="../../src/ui/journal/JournalGrid.cpp" line="58"/>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalGridAccessible.cpp" line="88"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="100"/>
        <source>That&apos;s already in the Journal.</source>
        <translation>它已在日志中。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="101"/>
        <source>Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.</source>
        <translation>只能涂黑 PNG、JPEG、HEIC、TIFF、GIF、BMP 和 WebP 图像。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="105"/>
        <source>Checking %1...</source>
        <translation>正在检查 %1...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="107"/>
        <source>Checking %1 images...</source>
        <translation>正在检查 %1 张图像...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>1 secret</source>
        <translation>1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>%1 secrets</source>
        <translation>%1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>1 image</source>
        <translation>1 张图像</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>%1 images</source>
        <translation>%1 张图像</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="118"/>
        <source>Blacked out %1 in %2</source>
        <translation>已在 %2 中涂黑 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="120"/>
        <source>1 image had nothing to hide</source>
        <translation>1 张图像没有需要隐藏的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="122"/>
        <source>No secrets found in %1</source>
        <translation>%1 中未发现机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="125"/>
        <source>%1 images had nothing to hide</source>
        <translation>%1 张图像没有需要隐藏的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="127"/>
        <source>couldn&apos;t read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="130"/>
        <source>couldn&apos;t read %1 files: %2</source>
        <translation>无法读取 %1 个文件：%2</translation>
    </message>
</context>
<context>
    <name>JournalImportPanel</name>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="18"/>
        <source>Redact</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="19"/>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation>选择要涂黑的图像或文件夹。原图不会被更改。</translation>
    </message>
</context>
<context>
    <name>JournalNoResults</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="163"/>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="168"/>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
</context>
<context>
    <name>JournalNoSelection</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="176"/>
        <source>No Selection</source>
        <translation>无选择</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="177"/>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation>选择一张截图以查看涂黑的内容。</translation>
    </message>
</context>
<context>
    <name>JournalRetention</name>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="16"/>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="17"/>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="18"/>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="19"/>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <location filename="../../src/ui/journal/JournalTable.cpp" line="135"/>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="24"/>
        <source>%1 of %2 selected</source>
        <translation>已选择 %1/%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="26"/>
        <source>%1 of %2 shown</source>
        <translation>显示 %1/%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>1 screenshot</source>
        <translation>1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>%1 screenshots</source>
        <translation>%1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="30"/>
        <source>1 secret blacked out</source>
        <translation>已涂黑 1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="31"/>
        <source>%1 secrets blacked out</source>
        <translation>已涂黑 %1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="32"/>
        <source>%1 · %2 · originals auto-delete after %3</source>
        <translation>%1 · %2 · 原图在 %3 后自动删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="52"/>
        <source>Select a single screenshot to copy it</source>
        <translation>选择一张截图以拷贝</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="53"/>
        <source>Select a screenshot to copy it (%1)</source>
        <translation>选择截图以拷贝 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="57"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>拷贝已涂黑的图像 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="59"/>
        <source>Copy the original image (%1)</source>
        <translation>拷贝原图 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="60"/>
        <source>Copy the image as shown (%1)</source>
        <translation>按显示拷贝图像 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="66"/>
        <source>Delete %1 screenshots (%2). You can undo with %3.</source>
        <translation>删除 %1 张截图 (%2)。可用 %3 撤销。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="69"/>
        <source>Delete (%1). You can undo with %2.</source>
        <translation>删除 (%1)。可用 %2 撤销。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="74"/>
        <source>Hide details (%1)</source>
        <translation>隐藏详细信息 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="75"/>
        <source>Show details (%1)</source>
        <translation>显示详细信息 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="80"/>
        <source>Redact images you already have (%1). You can also drop them here.</source>
        <translation>涂黑已有的图像 (%1)。也可以拖放到这里。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="86"/>
        <source>Removed 1 screenshot whose files were deleted</source>
        <translation>已移除 1 张文件已被删除的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="87"/>
        <source>Removed %1 screenshots whose files were deleted</source>
        <translation>已移除 %1 张文件已被删除的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="112"/>
        <source>Choose a folder whose images to redact (%1)</source>
        <translation>选择要涂黑其中图像的文件夹 (%1)</translation>
    </message>
</context>
<context>
    <name>JournalToolbar</name>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="25"/>
        <source>Journal</source>
        <translation>日志</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="34"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="35"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="50"/>
        <source>Show as thumbnails or as a list</source>
        <translation>以缩略图或列表显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="42"/>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="43"/>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="61"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="63"/>
        <source>Filter screenshots by file name</source>
        <translation>按文件名筛选截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="78"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="84"/>
        <source>Import Images...</source>
        <translation>导入图像...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="87"/>
        <source>Import Folder...</source>
        <translation>导入文件夹...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="97"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="101"/>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="106"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="108"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>放大预览并与原图比较 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="111"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="114"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="56"/>
        <source>Journal</source>
        <translation>日志</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="72"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="74"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="76"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="vanished">视图</translation>
    </message>
    <message>
        <source>Show as thumbnails or as a list</source>
        <translation type="vanished">以缩略图或列表显示</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="vanished">缩略图</translation>
    </message>
    <message>
        <source>List</source>
        <translation type="vanished">列表</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">搜索</translation>
    </message>
    <message>
        <source>Filter screenshots by file name</source>
        <translation type="vanished">按文件名筛选截图</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">导入</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation type="vanished">导入文件夹...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">拷贝</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">预览</translation>
    </message>
    <message>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="vanished">放大预览并与原图比较 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="121"/>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="124"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="177"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Import Images...</source>
        <translation type="vanished">导入图像...</translation>
    </message>
    <message>
        <source>Choose images to redact (%1)</source>
        <translation type="vanished">选择要涂黑的图像 (%1)</translation>
    </message>
    <message>
        <source>No catches yet</source>
        <translation type="vanished">尚无拦截</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="vanished">请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="vanished">无选择</translation>
    </message>
    <message>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation type="vanished">选择一张截图以查看涂黑的内容。</translation>
    </message>
    <message>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation type="vanished">Kelvane 涂黑机密后，原图会在这里保留 %1，以便撤销。不含机密的截图从不保存。

要涂黑已有的图像，请拖放到这里。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="vanished">没有“%1”的结果</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation type="vanished">涂黑</translation>
    </message>
    <message>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation type="vanished">选择要涂黑的图像或文件夹。原图不会被更改。</translation>
    </message>
</context>
<context>
    <name>LatestCatch</name>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="72"/>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="74"/>
        <source>Last catch</source>
        <translation>最近一次拦截</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="204"/>
        <source>Copy Original</source>
        <translation>复制原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="205"/>
        <source>Copy the original image (%1)</source>
        <translation>复制原图（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="206"/>
        <source>Black Out</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="207"/>
        <source>Cover every secret again</source>
        <translation>重新遮盖所有机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="211"/>
        <source>Copy Clean</source>
        <translation>复制干净版</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="212"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>复制涂黑后的图片（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="213"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="214"/>
        <source>Put the original back and copy it</source>
        <translation>恢复原图并复制</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="113"/>
        <source>Always Black Out Things Like This</source>
        <translation>始终涂黑此类内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="117"/>
        <source>Never Black Out This</source>
        <translation>永不涂黑此内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="122"/>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <location filename="../../src/ui/preview/LiveTextOverlay.cpp" line="145"/>
        <source>Text in the image</source>
        <translation>图像中的文本</translation>
    </message>
</context>
<context>
    <name>MenuBarIcon</name>
    <message>
        <location filename="../../src/ui/tray/MenuBarIcon.cpp" line="57"/>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/MenuBarIcon.cpp" line="63"/>
        <source>Checking an image</source>
        <translation>正在检查图像</translation>
    </message>
</context>
<context>
    <name>MultiSelectionInspector</name>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="71"/>
        <source>Apply Default Style</source>
        <translation>应用默认样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="140"/>
        <source>%1 screenshots selected</source>
        <translation>已选择 %1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>1 secret found</source>
        <translation>发现 1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>%1 secrets found</source>
        <translation>发现 %1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="146"/>
        <source>Black out every secret in the %1 screenshots that show some. Undo with %2.</source>
        <translation>涂黑仍显示机密的 %1 张截图中的所有机密。可用 %2 撤销。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="148"/>
        <source>Show every secret again in the %1 selected screenshots. Undo with %2.</source>
        <translation>重新显示所选 %1 张截图中的所有机密。可用 %2 撤销。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="150"/>
        <source>Redact all selected screenshots with the default style from Settings. Undo with %1.</source>
        <translation>用设置中的默认样式涂黑所有所选截图。可用 %1 撤销。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="153"/>
        <source>Delete %1 Screenshots</source>
        <translation>删除 %1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="155"/>
        <source>Delete from the Journal (%1). Undo with %2.</source>
        <translation>从日志中删除 (%1)。可用 %2 撤销。</translation>
    </message>
</context>
<context>
    <name>NoCatchYet</name>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="23"/>
        <source>Nothing caught yet</source>
        <translation>尚未拦截任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="31"/>
        <source>Take a screenshot with a key in it, or run a quick test to see Kelvane work.</source>
        <translation>截取一张带有密钥的截图，或运行快速测试，看看 Kelvane 如何工作。</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="38"/>
        <source>Run a Test Shot</source>
        <translation>运行测试截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="42"/>
        <source>Try Kelvane on a fake .env file</source>
        <translation>用一个假的 .env 文件试试 Kelvane</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="163"/>
        <source>Part of it could not be recognised%1, so secrets there may still show.</source>
        <translation>部分内容无法识别%1，那里可能仍显示机密。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="158"/>
        <source>Its text could not be recognised%1, so it was not checked for secrets.</source>
        <translation>无法识别其文字%1，因此未检查机密。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="153"/>
        <source>It could not be read as an image%1, so it was not checked for secrets.</source>
        <translation>无法将其读取为图像%1，因此未检查机密。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="147"/>
        <source>The Journal could not keep its original%1, so it was left as it is and may still show secrets.</source>
        <translation>日志无法保存原图%1，因此它保持原样，可能仍显示机密。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="137"/>
        <source>%1 is not protected</source>
        <translation>%1 未受保护</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="91"/>
        <source>1 secret blacked out</source>
        <translation>已涂黑 1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="49"/>
        <source>1 Journal entry could not be read</source>
        <translation>有 1 个日志条目无法读取</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="50"/>
        <source>%1 Journal entries could not be read</source>
        <translation>有 %1 个日志条目无法读取</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="51"/>
        <source>They were left out of the Journal and kept unchanged in a file beside its index.</source>
        <translation>它们已从日志中移出，并原样保存在其索引旁的文件中。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="60"/>
        <source>1 original in the Journal is damaged</source>
        <translation>日志中有 1 张原图已损坏</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="61"/>
        <source>%1 originals in the Journal are damaged</source>
        <translation>日志中有 %1 张原图已损坏</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="62"/>
        <source>Their entries are kept as they are. Undo and Restore Original may not give those screenshots back.</source>
        <translation>这些条目会原样保留。撤销和恢复原图可能无法找回这些截图。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="92"/>
        <source>%1 secrets blacked out</source>
        <translation>已涂黑 %1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="102"/>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="103"/>
        <source>%1. Your clipboard now holds the clean copy.</source>
        <translation>%1。剪贴板中现在是干净副本。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="128"/>
        <source>%1. Clean copy is on your clipboard, ready to paste.</source>
        <translation>%1。干净副本已在剪贴板中，可直接粘贴。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="132"/>
        <source>%1. The screenshot file is now clean.</source>
        <translation>%1。截图文件现已清理干净。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="111"/>
        <source>%1. The clean file could not be written; the clean copy is on your clipboard.</source>
        <translation>%1。无法写入干净文件；干净副本已在剪贴板中。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="115"/>
        <source>%1. The clean file could not be written; the clean image is in the Journal.</source>
        <translation>%1。无法写入干净文件；干净图像在日志中。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="119"/>
        <source>%1. This image format cannot be written here, so a clean copy was saved beside it.</source>
        <translation>%1。此处无法写入这种图像格式，因此已将干净副本保存在原文件旁边。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="131"/>
        <source>%1. A clean copy was saved beside it.</source>
        <translation>%1。干净副本已保存在原文件旁边。</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="187"/>
        <location filename="../../src/engine/Notifier.cpp" line="191"/>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="189"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="32"/>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="37"/>
        <source>A new version of Kelvane is ready to install</source>
        <translation>Kelvane 新版本已可安装</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="47"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="48"/>
        <source>Journal</source>
        <translation>日志</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="52"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="53"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="58"/>
        <source>Run a Test Shot...</source>
        <translation>运行测试截图...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="64"/>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="67"/>
        <source>Quit Kelvane</source>
        <translation>退出 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="76"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="77"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="78"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="139"/>
        <source>No patterns. This detector will never match.</source>
        <translation>没有模式。此检测器永远不会匹配。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="147"/>
        <source>Add Pattern</source>
        <translation>添加模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="148"/>
        <source>Add another pattern for this detector</source>
        <translation>为此检测器再添加一个模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="152"/>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="153"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>恢复 %1 的内置模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="187"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="198"/>
        <source>Blacks out %1</source>
        <translation>涂黑：%1</translation>
    </message>
</context>
<context>
    <name>PatternEditor::RowView</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="67"/>
        <source>How this pattern finds the secret. Regular expression is for advanced users.</source>
        <translation>此模式如何查找机密。正则表达式供高级用户使用。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="71"/>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="77"/>
        <source>Remove this pattern</source>
        <translation>移除此模式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="78"/>
        <source>Remove Pattern</source>
        <translation>移除模式</translation>
    </message>
</context>
<context>
    <name>PeekableImage</name>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="398"/>
        <source>Screenshot preview</source>
        <translation>截图预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="399"/>
        <source>Press and hold to see the original</source>
        <translation>按住以查看原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Hold to peek</source>
        <translation>按住查看</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="178"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="424"/>
        <source>Redacted</source>
        <translation>已遮盖</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="179"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="409"/>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="181"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="182"/>
        <source>Switch between the redacted image and the original (%1)</source>
        <translation>在已遮盖图像和原图之间切换（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom out (%1)</source>
        <translation>缩小（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="204"/>
        <source>Zoom to Fit</source>
        <translation>缩放至适合</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="205"/>
        <source>Zoom to fit (%1)</source>
        <translation>缩放至适合（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual size (%1)</source>
        <translation>实际大小（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom in (%1)</source>
        <translation>放大（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="226"/>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="227"/>
        <source>Copy the selected text, or the whole image when nothing is selected (%1)</source>
        <translation>拷贝所选文本；未选择时拷贝整张图像（%1）</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="259"/>
        <source>Original. Every secret is visible.</source>
        <translation>原图。所有机密均可见。</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="277"/>
        <source>Screenshot deleted</source>
        <translation>截图已删除</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="413"/>
        <source>Nothing blacked out</source>
        <translation>未涂黑任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="414"/>
        <source>%1 of %2 secrets blacked out</source>
        <translation>已涂黑 %1/%2 项机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="422"/>
        <source>As Shown</source>
        <translation>当前显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="436"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="537"/>
        <source>“%1” won&apos;t be blacked out</source>
        <translation>“%1”将不会被涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="538"/>
        <source>Things like “%1” will be blacked out</source>
        <translation>类似“%1”的内容将被涂黑</translation>
    </message>
</context>
<context>
    <name>PrivacyFact</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyFact.cpp" line="52"/>
        <source>Guaranteed</source>
        <translation>有保证</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="68"/>
        <source>1 original</source>
        <translation>1 个原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="69"/>
        <source>%1 originals</source>
        <translation>%1 个原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Journal</source>
        <translation>日志</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Only intercepted images are kept, so you can undo. Screenshots with nothing sensitive are never recorded.</source>
        <translation>只保留被拦截的图片，以便撤销。没有敏感内容的截图从不记录。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="83"/>
        <source>Keep originals for</source>
        <translation>原图保留时长</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="92"/>
        <source>Stored now</source>
        <translation>当前已存</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="96"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="97"/>
        <source>Open the folder where originals are kept on this computer</source>
        <translation>打开本机上存放原图的文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="105"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="110"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="115"/>
        <source>Open Journal</source>
        <translation>打开日志</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="116"/>
        <source>Review intercepted screenshots</source>
        <translation>查看被拦截的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="123"/>
        <source>Delete All Originals...</source>
        <translation>删除所有原图...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="124"/>
        <source>Permanently delete every stored original</source>
        <translation>永久删除所有已存的原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="138"/>
        <source>Deleting originals...</source>
        <translation>正在删除原图...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="151"/>
        <source>On this computer only</source>
        <translation>仅在本机</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="158"/>
        <source>Screenshots stay on this computer</source>
        <translation>截图只留在本机</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="159"/>
        <source>Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for updates.</source>
        <translation>文字识别由 Tesseract 在本机完成。Kelvane 只在检查更新时联网。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="161"/>
        <source>No account, no analytics</source>
        <translation>无需账户，无统计分析</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="162"/>
        <source>Kelvane never sends screenshots or usage data anywhere.</source>
        <translation>Kelvane 从不向任何地方发送截图或使用数据。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="163"/>
        <source>Unrecoverable redaction</source>
        <translation>不可恢复的遮盖</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="164"/>
        <source>Every style replaces the secret&apos;s pixels. Blur and Mosaic are drawn from made-up text, never from the secret, so they can&apos;t be reversed.</source>
        <translation>每种样式都会替换机密的像素。模糊和马赛克由虚构文字绘制，从不取自机密，因此无法还原。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="207"/>
        <source>Delete every original in the Journal?</source>
        <translation>删除日志中的所有原图？</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="212"/>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
</context>
<context>
    <name>ProtectionLevel</name>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="9"/>
        <source>Protected</source>
        <translation>已保护</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="10"/>
        <source>Partly protected</source>
        <translation>部分保护</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="11"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>ProtectionPane</name>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="89"/>
        <source>Guard</source>
        <translation>防护</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="90"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="94"/>
        <source>Copied screenshots</source>
        <translation>复制的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="92"/>
        <source>Catches screenshots copied to the clipboard and images copied from other apps. They never touch the disk.</source>
        <translation>拦截复制到剪贴板的截图和从其他应用复制的图片。它们从不写入磁盘。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>Watched folders</source>
        <translation>监视的文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>New images saved to these folders are checked the moment they appear.</source>
        <translation>保存到这些文件夹的新图片一出现就会被检查。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="106"/>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="108"/>
        <source>Choose more folders to watch for new images</source>
        <translation>选择更多要监视新图片的文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="149"/>
        <source>Screenshot folder</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="151"/>
        <source>Follows the folder your desktop&apos;s screenshot tool saves to</source>
        <translation>跟随桌面截图工具的保存文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="157"/>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="191"/>
        <source>When a secret is found</source>
        <translation>发现机密时</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="197"/>
        <source>Screenshot file</source>
        <translation>截图文件</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="204"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="207"/>
        <source>Put the clean image on the clipboard</source>
        <translation>将干净的图片放到剪贴板</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="208"/>
        <source>So %1 in Slack, Discord or ChatGPT pastes the safe version.</source>
        <translation>这样在 Slack、Discord 或 ChatGPT 中按 %1 粘贴的是安全版本。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="212"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="213"/>
        <source>Show a notification</source>
        <translation>显示通知</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="222"/>
        <source>Kelvane can&apos;t show notifications: no notification service is running on this desktop.</source>
        <translation>Kelvane 无法显示通知：此桌面没有运行通知服务。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="265"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="270"/>
        <source>Light, Dark, or follow the system setting</source>
        <translation>浅色、深色或跟随系统设置</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="271"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="279"/>
        <source>Language for Kelvane only. System follows the language of your desktop.</source>
        <translation>仅用于 Kelvane 的语言。“系统”跟随桌面的语言。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="287"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="293"/>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="294"/>
        <source>Quit and reopen Kelvane in the new language</source>
        <translation>退出并以新语言重新打开 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="302"/>
        <source>Restart Kelvane to use the new language.</source>
        <translation>重启 Kelvane 以使用新语言。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="352"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="354"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="356"/>
        <source>Show floating thumbnail</source>
        <translation>显示浮动缩略图</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="357"/>
        <source>While the thumbnail is visible the file isn&apos;t saved yet, and dragging it sends the unscanned original. Off is safer.</source>
        <translation>缩略图显示期间文件尚未保存，拖动它会发送未检查的原图。关闭更安全。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="364"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="365"/>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="378"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>关闭截图缩略图，让每次截图立即保存并检查</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="379"/>
        <source>Bring back the screenshot thumbnail. Captures dragged from it won&apos;t be checked.</source>
        <translation>恢复截图缩略图。从中拖出的截图不会被检查。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="433"/>
        <source>Choose folders where Kelvane should check new images.</source>
        <translation>选择 Kelvane 应检查新图片的文件夹。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="439"/>
        <source>Watch</source>
        <translation>监视</translation>
    </message>
</context>
<context>
    <name>ProtectionSwitch</name>
    <message>
        <location filename="../../src/ui/panel/ProtectionSwitch.cpp" line="12"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
</context>
<context>
    <name>RedactionKind</name>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="8"/>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="9"/>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="10"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="11"/>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
</context>
<context>
    <name>RedactionLabel</name>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="8"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="9"/>
        <source>&quot;REDACTED&quot;</source>
        <translation>“已遮盖”</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="10"/>
        <source>Kind of secret</source>
        <translation>机密类型</translation>
    </message>
</context>
<context>
    <name>RedactionState</name>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="9"/>
        <source>Redacted</source>
        <translation>已遮盖</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="10"/>
        <source>Partly redacted</source>
        <translation>部分遮盖</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="11"/>
        <source>Original</source>
        <translation>原图</translation>
    </message>
</context>
<context>
    <name>RedactionStyle</name>
    <message>
        <location filename="../../src/detection/covers/RedactionStyle.cpp" line="16"/>
        <source>Solid with label</source>
        <translation>纯色加标签</translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="84"/>
        <source>the parentheses do not pair up</source>
        <translation>括号不配对</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="77"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="86"/>
        <source>a [ is not closed</source>
        <translation>有 [ 未闭合</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="81"/>
        <source>a ( is not closed</source>
        <translation>( 没有闭合</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="83"/>
        <source>a ) has no ( before it</source>
        <translation>) 前面没有 (</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="89"/>
        <source>a \ at the end has nothing to escape</source>
        <translation>末尾的 \ 没有可转义的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="90"/>
        <source>unknown backslash sequence</source>
        <translation>未知的反斜杠序列</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="92"/>
        <source>unknown Unicode property</source>
        <translation>未知的 Unicode 属性</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="95"/>
        <source>a { is not closed</source>
        <translation>{ 没有闭合</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="96"/>
        <source>a {min,max} count is malformed</source>
        <translation>{min,max} 计数格式错误</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="98"/>
        <source>in {min,max} the max is below the min</source>
        <translation>{min,max} 中最大值小于最小值</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="100"/>
        <source>a number is too large</source>
        <translation>数字过大</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="103"/>
        <source>a back-reference names a group that does not exist</source>
        <translation>反向引用指向不存在的分组</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="105"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="125"/>
        <source>unknown flag in (?...)</source>
        <translation>(?...) 中有未知标志</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="107"/>
        <source>a look-behind must have a bounded length</source>
        <translation>后行断言的长度必须有上限</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="109"/>
        <source>a range [x-y] runs backwards</source>
        <translation>范围 [x-y] 方向颠倒</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="111"/>
        <source>a group name is not valid</source>
        <translation>分组名称无效</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="113"/>
        <source>the expression is too large</source>
        <translation>表达式过大</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="115"/>
        <source>a set cannot contain a string</source>
        <translation>集合不能包含字符串</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="117"/>
        <source>a feature that is not supported</source>
        <translation>不支持的功能</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="122"/>
        <source>%1 has nothing before it to repeat</source>
        <translation>%1 前面没有可重复的内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="126"/>
        <source>syntax error</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="148"/>
        <source>%1, at character %2</source>
        <translation>%1（第 %2 个字符）</translation>
    </message>
</context>
<context>
    <name>RuleBuilder</name>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="102"/>
        <source>1 capital letter</source>
        <translation>1 个大写字母</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="103"/>
        <source>%1 capital letters</source>
        <translation>%1 个大写字母</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="107"/>
        <source>1 lowercase letter</source>
        <translation>1 个小写字母</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="108"/>
        <source>%1 lowercase letters</source>
        <translation>%1 个小写字母</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="112"/>
        <source>1 digit</source>
        <translation>1 个数字</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="113"/>
        <source>%1 digits</source>
        <translation>%1 个数字</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="119"/>
        <source>a space</source>
        <translation>一个空格</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="164"/>
        <source>about %1 letters and digits</source>
        <translation>约 %1 个字母和数字</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="233"/>
        <source>Paste a longer example</source>
        <translation>请粘贴更长的示例</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="237"/>
        <source>Use at least 2 characters</source>
        <translation>请至少使用 2 个字符</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="241"/>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="314"/>
        <source>This isn&apos;t a valid regular expression</source>
        <translation>这不是有效的正则表达式</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="273"/>
        <source>values like this: %1</source>
        <translation>如下形式的值：%1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="274"/>
        <source>, then </source>
        <translation>，然后 </translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="279"/>
        <source>“%1”, in any letter case</source>
        <translation>“%1”，不区分大小写</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="283"/>
        <source>%1 followed by at least %2 letters, digits, _ or -</source>
        <translation>%1 后跟至少 %2 个字母、数字、_ 或 -</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="289"/>
        <source>the value written after “%1”</source>
        <translation>“%1”之后的值</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="293"/>
        <source>whatever your regular expression matches</source>
        <translation>正则表达式匹配的任何内容</translation>
    </message>
</context>
<context>
    <name>RuleCategory</name>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="17"/>
        <source>AI Providers</source>
        <translation>AI 服务商</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="18"/>
        <source>Payments</source>
        <translation>支付</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="19"/>
        <source>Cloud</source>
        <translation>云服务</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="21"/>
        <source>Source Control &amp; Packages</source>
        <translation>源代码管理与软件包</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="22"/>
        <source>Messaging &amp; Email</source>
        <translation>消息与邮件</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="24"/>
        <source>Databases</source>
        <translation>数据库</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="26"/>
        <source>Tokens &amp; Private Keys</source>
        <translation>令牌与私钥</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="27"/>
        <source>Config Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="28"/>
        <source>Personal Info</source>
        <translation>个人信息</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="30"/>
        <source>Custom Rules</source>
        <translation>自定义规则</translation>
    </message>
</context>
<context>
    <name>RuleKindPicker</name>
    <message>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="52"/>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="65"/>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../../src/ui/shared/SearchField.cpp" line="70"/>
        <location filename="../../src/ui/shared/SearchField.cpp" line="71"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>SecretRule</name>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="50"/>
        <source>Anthropic API key</source>
        <translation>Anthropic API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="52"/>
        <source>OpenRouter key</source>
        <translation>OpenRouter 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="55"/>
        <source>OpenAI API key</source>
        <translation>OpenAI API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="59"/>
        <source>Google / Gemini API key</source>
        <translation>Google / Gemini API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="61"/>
        <source>Hugging Face token</source>
        <translation>Hugging Face 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="63"/>
        <source>Groq API key</source>
        <translation>Groq API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="65"/>
        <source>Replicate token</source>
        <translation>Replicate 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="67"/>
        <source>xAI API key</source>
        <translation>xAI API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="78"/>
        <source>Stripe secret key</source>
        <translation>Stripe 私密密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="84"/>
        <source>Stripe webhook secret</source>
        <translation>Stripe Webhook 签名密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="96"/>
        <source>AWS access key ID</source>
        <translation>AWS 访问密钥 ID</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="100"/>
        <source>AWS secret access key</source>
        <translation>AWS 秘密访问密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="106"/>
        <source>GCP service account key</source>
        <translation>GCP 服务账号密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="110"/>
        <source>Azure storage key</source>
        <translation>Azure 存储密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="120"/>
        <source>Vercel / Supabase token</source>
        <translation>Vercel / Supabase 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="134"/>
        <source>GitHub token</source>
        <translation>GitHub 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="142"/>
        <source>GitLab token</source>
        <translation>GitLab 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="147"/>
        <source>npm token</source>
        <translation>npm 令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="163"/>
        <source>Slack token or webhook</source>
        <translation>Slack 令牌或 Webhook</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="174"/>
        <source>Discord bot token or webhook</source>
        <translation>Discord 机器人令牌或 Webhook</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="182"/>
        <source>Telegram bot token</source>
        <translation>Telegram 机器人令牌</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="186"/>
        <source>SendGrid API key</source>
        <translation>SendGrid API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="190"/>
        <source>Twilio API key</source>
        <translation>Twilio API 密钥</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="200"/>
        <source>Database credentials</source>
        <translation>数据库凭据</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="218"/>
        <source>Private key block</source>
        <translation>私钥块</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="226"/>
        <source>JSON Web Token</source>
        <translation>JSON Web Token</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="230"/>
        <source>Bearer or API key header</source>
        <translation>Bearer 或 API 密钥请求头</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="235"/>
        <source>2FA setup URI</source>
        <translation>2FA 设置 URI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="247"/>
        <source>Secret in .env or config</source>
        <translation>.env 或配置文件中的机密</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="261"/>
        <source>Labelled password</source>
        <translation>带标签的密码</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="275"/>
        <source>Credit card number</source>
        <translation>信用卡号</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="279"/>
        <source>US Social Security number</source>
        <translation>美国社会安全号码</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="282"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="286"/>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="291"/>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="296"/>
        <source>Phone number</source>
        <translation>电话号码</translation>
    </message>
</context>
<context>
    <name>SelectAllButton</name>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Deselect All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Show every secret (restores the original)</source>
        <translation>显示所有机密（恢复原图）</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Black out every secret</source>
        <translation>涂黑所有机密</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="61"/>
        <source>Kelvane Settings</source>
        <translation>Kelvane 设置</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="70"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="235"/>
        <source>Protection</source>
        <translation>防护</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="237"/>
        <source>Detectors</source>
        <translation>检测器</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="239"/>
        <source>Redaction Style</source>
        <translation>遮盖样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="241"/>
        <source>Custom Rules</source>
        <translation>自定义规则</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="243"/>
        <source>Journal &amp; Privacy</source>
        <translation>日志与隐私</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="245"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>SetupChecklist</name>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="35"/>
        <source>Screenshot folder</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Check again whether Kelvane can read new screenshots in this folder</source>
        <translation>再次检查 Kelvane 能否读取此文件夹中的新截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="38"/>
        <source>Copied screenshots</source>
        <translation>复制的截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Check images copied to the clipboard before you paste them</source>
        <translation>在粘贴之前检查复制到剪贴板的图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="41"/>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="42"/>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="53"/>
        <source>Turn off floating thumbnail</source>
        <translation>关闭浮动缩略图</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="54"/>
        <source>Dragging the thumbnail sends the file before it can be checked.</source>
        <translation>拖动缩略图会在检查之前就发送文件。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>关闭截图缩略图，让每次截图立即保存并检查</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="69"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="230"/>
        <source>A quick heads-up with Undo when something is blacked out.</source>
        <translation>涂黑内容时给出带“撤销”的简短提示。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="72"/>
        <source>Stay protected after a restart.</source>
        <translation>重启后依然受保护。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Start Kelvane automatically when you log in</source>
        <translation>登录时自动启动 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turning Off...</source>
        <translation>正在关闭...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="219"/>
        <source>Images you copy are checked before you paste them.</source>
        <translation>你复制的图片会在粘贴前被检查。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="220"/>
        <source>This session doesn&apos;t let apps watch the clipboard, so copied images can&apos;t be checked.</source>
        <translation>此会话不允许应用监视剪贴板，因此无法检查复制的图片。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="231"/>
        <source>No notification service is running on this desktop.</source>
        <translation>此桌面没有运行通知服务。</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="94"/>
        <source>Welcome to Kelvane</source>
        <translation>欢迎使用 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="139"/>
        <source>Keep secrets out of your screenshots</source>
        <translation>让截图不泄露机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="147"/>
        <source>Keep taking screenshots the way you always do. Kelvane checks each one on this computer and blacks out keys before you paste.</source>
        <translation>照常截图即可。Kelvane 会在这台电脑上检查每一张，并在你粘贴前涂黑密钥。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="162"/>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="165"/>
        <source>Close setup. Kelvane keeps running in the tray.</source>
        <translation>关闭设置。Kelvane 会继续在托盘中运行。</translation>
    </message>
</context>
<context>
    <name>ShieldEngine</name>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="673"/>
        <source>Clipboard image</source>
        <translation>剪贴板图像</translation>
    </message>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="1392"/>
        <source>Test shot</source>
        <translation>测试截图</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="32"/>
        <source>Restore Original</source>
        <translation>恢复原图</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="37"/>
        <source>Black Out All</source>
        <translation>全部涂黑</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="42"/>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="47"/>
        <source>Black Out %1</source>
        <translation>涂黑 %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="52"/>
        <source>Change Style</source>
        <translation>更改样式</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="58"/>
        <source>Delete Screenshot</source>
        <translation>删除截图</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="59"/>
        <source>Delete %1 Screenshots</source>
        <translation>删除 %1 张截图</translation>
    </message>
</context>
<context>
    <name>StatusHeader</name>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="86"/>
        <source>Checking a new image...</source>
        <translation>正在检查新图片...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="89"/>
        <source>Screenshots aren&apos;t checked</source>
        <translation>截图不会被检查</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="91"/>
        <source>All capture paths guarded</source>
        <translation>所有截图途径均受保护</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="96"/>
        <source>1 capture path open</source>
        <translation>1 个截图途径未受保护</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="97"/>
        <source>%1 capture paths open</source>
        <translation>%1 个截图途径未受保护</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Resume protection</source>
        <translation>恢复保护</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Pause protection</source>
        <translation>暂停保护</translation>
    </message>
</context>
<context>
    <name>StatusRow</name>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>1 secret blacked out</source>
        <translation>已涂黑 1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>All %1 secrets blacked out</source>
        <translation>%1 项机密已全部涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="101"/>
        <source>%1 of %2 left visible</source>
        <translation>%2 项中有 %1 项保留可见</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="105"/>
        <source>Showing the original</source>
        <translation>正在显示原图</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="112"/>
        <source>Safe to share. The file matches this preview.</source>
        <translation>可以放心分享。文件与此预览一致。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="114"/>
        <source>The file shows exactly what you see here.</source>
        <translation>文件与你在此看到的完全一致。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="118"/>
        <source>The file and copied image contain every secret.</source>
        <translation>文件和复制的图片包含所有机密。</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="168"/>
        <source>Black Out All</source>
        <translation>全部涂黑</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="170"/>
        <source>Cover every secret again and update the screenshot file</source>
        <translation>重新遮盖所有机密并更新截图文件</translation>
    </message>
</context>
<context>
    <name>StyleControls</name>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="120"/>
        <source>Corners</source>
        <translation>圆角</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <source>From square to fully rounded</source>
        <translation>从直角到完全圆角</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="131"/>
        <source>Padding</source>
        <translation>边距</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <source>How far the cover reaches beyond each secret</source>
        <translation>遮盖超出每个机密的范围</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="105"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="106"/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="113"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="116"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="250"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="142"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="146"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="143"/>
        <source>Text printed on each cover, e.g. which kind of secret was there</source>
        <translation>印在每个遮盖上的文字，例如原来是哪类机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="160"/>
        <source>An opaque box in the color you pick</source>
        <translation>您所选颜色的不透明方块</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="162"/>
        <source>Filled with the surrounding background, as if the text was never there</source>
        <translation>用周围的背景填充，仿佛文字从未存在</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="164"/>
        <source>Looks blurred, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>看起来是模糊的，但由虚构的文字绘制，因此无法还原任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="166"/>
        <source>Looks pixelated, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>看起来是马赛克，但由虚构的文字绘制，因此无法还原任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="174"/>
        <source>Box color</source>
        <translation>方块颜色</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="175"/>
        <source>%1 uses the colors around each secret</source>
        <translation>%1 使用每个机密周围的颜色</translation>
    </message>
</context>
<context>
    <name>StylePane</name>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Default style</source>
        <translation>默认样式</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Used for new catches. Screenshots already in the Journal keep the style they were redacted with; change those from the Journal.</source>
        <translation>用于新的拦截。日志中已有的截图保留其遮盖时的样式；可在日志中修改。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="121"/>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="124"/>
        <source>Go back to near-black boxes with slightly rounded corners</source>
        <translation>恢复为圆角略圆的近黑色方框</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="161"/>
        <source>Every style removes the secret first</source>
        <translation>每种样式都会先移除机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="162"/>
        <source>Blur and Mosaic only imitate the look. They&apos;re drawn from made-up text over the erased area, so nothing can be recovered from them.</source>
        <translation>模糊和马赛克只是模仿外观。它们由擦除区域上的虚构文字绘制而成，因此无法从中恢复任何内容。</translation>
    </message>
</context>
<context>
    <name>StylePreview</name>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="78"/>
        <source>Preview of the redaction style</source>
        <translation>遮盖样式预览</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Zoom to Fit</source>
        <translation>缩放至适合</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Fit the preview</source>
        <translation>使预览适合窗口</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="103"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="104"/>
        <source>Zoom in. You can also pinch or %1-scroll, and drag to move around.</source>
        <translation>放大。也可以双指缩放或按住 %1 滚动，并拖移来移动。</translation>
    </message>
</context>
<context>
    <name>TesseractRecognizer</name>
    <message>
        <source>A column of the image could not be recognised</source>
        <translation type="vanished">图像的一列无法识别</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="282"/>
        <source>The text recognizer could not start: its English language data is missing.</source>
        <translation>文字识别无法启动：缺少英语语言数据。</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="714"/>
        <source>The image has no pixels to read.</source>
        <translation>图像中没有可读取的像素。</translation>
    </message>
</context>
<context>
    <name>TestShotStage</name>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="45"/>
        <source>Try it on a fake .env file</source>
        <translation>在一个假的 .env 文件上试试</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="89"/>
        <source>Run the real detector on this fake terminal. Nothing leaves your computer.</source>
        <translation>在这个假终端上运行真实的检测器。任何内容都不会离开你的电脑。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="261"/>
        <source>Reading the text on-device...</source>
        <translation>正在本机读取文字...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="266"/>
        <source>1 secret blacked out in %1 ms. This is exactly what your clipboard gets.</source>
        <translation>用 %1 毫秒涂黑了 1 个机密。剪贴板拿到的正是这张。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="268"/>
        <source>%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.</source>
        <translation>用 %2 毫秒涂黑了 %1 个机密。剪贴板拿到的正是这张。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="271"/>
        <source>These keys are made up. Nothing leaves your computer.</source>
        <translation>这些密钥是编的。任何内容都不会离开你的电脑。</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Run Again</source>
        <translation>再来一次</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Take Test Shot</source>
        <translation>拍一张测试截图</translation>
    </message>
</context>
<context>
    <name>TesterResult</name>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="79"/>
        <source>Nothing would be blacked out</source>
        <translation>不会涂黑任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="87"/>
        <source>Test result</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="202"/>
        <source>%1 matches nothing until its patterns are fixed or reset.</source>
        <translation>%1 在修正或恢复其模式之前不匹配任何内容。</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="204"/>
        <source>%1 matches nothing until it is fixed.</source>
        <translation>%1 在修正之前不匹配任何内容。</translation>
    </message>
</context>
<context>
    <name>ThirdPartyLicences</name>
    <message>
        <location filename="../../src/ui/settings/ThirdPartyLicences.cpp" line="192"/>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="67"/>
        <source>Show Kelvane</source>
        <translation>显示 Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="74"/>
        <source>Quit Kelvane</source>
        <translation>退出 Kelvane</translation>
    </message>
</context>
<context>
    <name>UpdatePrompts</name>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="25"/>
        <source>A new version of Kelvane is available</source>
        <translation>Kelvane 有新版本可用</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="26"/>
        <source>Kelvane %1 is available. You have %2.</source>
        <translation>Kelvane %1 已可用。你的版本是 %2。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="30"/>
        <source>Install it the way you installed Kelvane.</source>
        <translation>请按照安装 Kelvane 的方式安装它。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="31"/>
        <source>Get it from its page, or the way you installed Kelvane.</source>
        <translation>请从其页面获取，或按照安装 Kelvane 的方式获取。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="36"/>
        <source>Open Release Page</source>
        <translation>打开版本页面</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="51"/>
        <source>The release page could not be opened</source>
        <translation>无法打开版本页面</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="53"/>
        <source>Nothing on this computer could open %1.</source>
        <translation>这台电脑上没有程序能打开 %1。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="70"/>
        <source>Kelvane is up to date</source>
        <translation>Kelvane 已是最新版本</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="72"/>
        <source>Kelvane %1 is the newest version.</source>
        <translation>Kelvane %1 是最新版本。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="75"/>
        <source>Kelvane can&apos;t check for updates</source>
        <translation>Kelvane 无法检查更新</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="77"/>
        <source>No update source is set, so there is nothing to check against. New versions come the way you installed Kelvane; an update source can be set as &quot;%1&quot; in Kelvane&apos;s settings file.</source>
        <translation>未设置更新来源，因此没有可检查的内容。新版本的获取方式与你安装 Kelvane 的方式相同；可以在 Kelvane 的设置文件中将更新来源设为“%1”。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="83"/>
        <source>Kelvane couldn&apos;t check for updates</source>
        <translation>Kelvane 未能检查更新</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="84"/>
        <source>The update source could not be read.</source>
        <translation>无法读取更新来源。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="85"/>
        <source>Try again later.</source>
        <translation>请稍后再试。</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="98"/>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
</context>
<context>
    <name>WeekBars</name>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="33"/>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="96"/>
        <source>%1: nothing checked</source>
        <translation>%1：未检查任何内容</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>1 secret</source>
        <translation>1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>%1 secrets</source>
        <translation>%1 个机密</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>1 screenshot</source>
        <translation>1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>%1 screenshots</source>
        <translation>%1 张截图</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>1 image checked</source>
        <translation>已检查 1 张图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>%1 images checked</source>
        <translation>已检查 %1 张图片</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="102"/>
        <source>%1: %2 blacked out in %3, %4</source>
        <translation>%1：在 %3 中涂黑了 %2，%4</translation>
    </message>
</context>
</TS>
