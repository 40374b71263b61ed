<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Oculta chaves e segredos em capturas de tela antes de você colá-las.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="159"/>
        <source>Made by %1</source>
        <translation>Feito por %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="167"/>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="168"/>
        <source>Open %1 in your browser</source>
        <translation>Abrir %1 no navegador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="171"/>
        <source>Send Feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="172"/>
        <source>Write to %1 in your mail app</source>
        <translation>Escrever para %1 no seu app de e-mail</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="184"/>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="185"/>
        <source>See if a newer version of Kelvane is available</source>
        <translation>Ver se há uma versão mais recente do Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="192"/>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="194"/>
        <source>At most once a day, when Kelvane starts or one of its windows opens. Never in the background.</source>
        <translation>No máximo uma vez por dia, quando o Kelvane inicia ou uma de suas janelas abre. Nunca em segundo plano.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="213"/>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="220"/>
        <source>Licences</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="222"/>
        <source>The libraries Kelvane uses, each with its licence as your distribution ships it</source>
        <translation>As bibliotecas que o Kelvane usa, cada uma com sua licença como sua distribuição a fornece</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>The licence of a library Kelvane uses, as your distribution ships it</source>
        <translation type="vanished">A licença de uma biblioteca usada pelo Kelvane, como sua distribuição a fornece</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="250"/>
        <source>Licence text</source>
        <translation>Texto da licença</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="287"/>
        <source>The licence of %1 is not installed: %2 is missing.</source>
        <translation>A licença de %1 não está instalada: %2 não existe.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="309"/>
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="330"/>
        <source>No update source is set, so there is nothing to check against.</source>
        <translation>Nenhuma fonte de atualizações foi definida, então não há com o que comparar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="333"/>
        <source>Last checked %1</source>
        <translation>Última verificação: %1</translation>
    </message>
</context>
<context>
    <name>ActivitySummary</name>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="34"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secret hidden</source>
        <translation>segredo oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secrets hidden</source>
        <translation>segredos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshot</source>
        <translation>captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshots</source>
        <translation>capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="71"/>
        <source>%1 secrets blacked out in %2 screenshots this month. %3 images checked in total.</source>
        <translation>Este mês: %1 segredos ocultados em %2 capturas. %3 imagens verificadas no total.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="8"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="9"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="10"/>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <location filename="../../src/stores/AppLanguage.cpp" line="59"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>AppMenuCommands</name>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="12"/>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="15"/>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
</context>
<context>
    <name>BulkRedactionButton</name>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Black Out All</source>
        <translation>Ocultar tudo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Restore All Originals</source>
        <translation>Restaurar todos os originais</translation>
    </message>
</context>
<context>
    <name>CaptureSource</name>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="8"/>
        <source>Screenshot file</source>
        <translation>Arquivo de captura de tela</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="9"/>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="10"/>
        <source>Test shot</source>
        <translation>Captura de teste</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="11"/>
        <source>Imported</source>
        <translation>Importada</translation>
    </message>
</context>
<context>
    <name>ChecklistStatusSymbol</name>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Done</source>
        <translation>Feito</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Not done yet</source>
        <translation>Ainda não feito</translation>
    </message>
</context>
<context>
    <name>CoverRenderer</name>
    <message>
        <location filename="../../src/detection/covers/CoverRenderer.cpp" line="160"/>
        <source>REDACTED</source>
        <translation>OCULTADO</translation>
    </message>
</context>
<context>
    <name>CoverageList</name>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="18"/>
        <source>Screenshot files</source>
        <translation>Arquivos de captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="20"/>
        <source>Copied screenshots</source>
        <translation>Capturas copiadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="39"/>
        <source>%1 + 1 more folder</source>
        <translation>%1 + 1 pasta a mais</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="40"/>
        <source>%1 + %2 more folders</source>
        <translation>%1 + %2 pastas a mais</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>Images you copy</source>
        <translation>Imagens que você copia</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>This session can&apos;t watch the clipboard</source>
        <translation>Não dá para vigiar a área de transferência</translation>
    </message>
</context>
<context>
    <name>CoverageRow</name>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="112"/>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="114"/>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="118"/>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
</context>
<context>
    <name>CustomRule</name>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="27"/>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="40"/>
        <source>Custom rule</source>
        <translation>Regra personalizada</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="30"/>
        <source>Like %1</source>
        <translation>Como %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="36"/>
        <source>%1 value</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="46"/>
        <source>Never blacks out %1</source>
        <translation>Nunca oculta %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="47"/>
        <source>Blacks out %1</source>
        <translation>Oculta %1</translation>
    </message>
</context>
<context>
    <name>CustomRuleKind</name>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="16"/>
        <source>Looks like this</source>
        <translation>Parece com isto</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="17"/>
        <source>Paste an example, e.g. CUS-004213</source>
        <translation>Cole um exemplo, ex.: CUS-004213</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="18"/>
        <source>Exact text</source>
        <translation>Texto exato</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="19"/>
        <source>Text to hide, e.g. Project Falcon</source>
        <translation>Texto a ocultar, ex.: Projeto Falcon</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="20"/>
        <source>Starts with</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="21"/>
        <source>The fixed beginning, e.g. cus_</source>
        <translation>O início fixo, ex.: cus_</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="22"/>
        <source>After a label</source>
        <translation>Após um rótulo</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="23"/>
        <source>The label, e.g. Employee ID</source>
        <translation>O rótulo, ex.: Matrícula</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="24"/>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="25"/>
        <source>e.g. CUS-\d{6}</source>
        <translation>ex.: CUS-\d{6}</translation>
    </message>
</context>
<context>
    <name>CustomRuleRow</name>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="162"/>
        <source>Enabled</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="163"/>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="164"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="165"/>
        <source>How this rule finds what to hide. Regular expression is for advanced users.</source>
        <translation>Como esta regra encontra o que ocultar. Expressão regular é para usuários avançados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="166"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="167"/>
        <source>Phone numbers have spaces, which “Starts with” doesn&apos;t cross. Turn on the [Phone number detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”.</source>
        <translation>Números de telefone têm espaços, que “Começa com” não atravessa. Ative o [detector Phone number](kelvane://detector/pii.phone) em vez disso, ou cole um número inteiro com “Parece com isto”.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="170"/>
        <source>Show the Phone number detector in Detectors</source>
        <translation>Mostrar o detector Phone number em Detectores</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="175"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="176"/>
        <source>Delete this rule</source>
        <translation>Excluir esta regra</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="179"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="180"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is on</source>
        <translation>A regra está ativada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is off</source>
        <translation>A regra está desativada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="313"/>
        <source>%1: %2</source>
        <comment>a problem with an expression, then ICU&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="322"/>
        <source>%1. This rule matches nothing until it is fixed.</source>
        <comment>a problem with the rule&apos;s text</comment>
        <translation>%1. Esta regra não corresponde a nada até ser corrigida.</translation>
    </message>
</context>
<context>
    <name>CustomRulesPane</name>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Also black out</source>
        <translation>Ocultar também</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Never black out</source>
        <translation>Nunca ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="57"/>
        <source>Hide your own things too: customer numbers, internal hostnames, a project&apos;s code name. Paste an example and Kelvane finds values like it.</source>
        <translation>Oculte também as suas próprias coisas: números de cliente, nomes de host internos, o codinome de um projeto. Cole um exemplo e o Kelvane encontra valores parecidos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="59"/>
        <source>Let safe things through, like your public support email, test keys used in docs, or internal IP addresses in demos.</source>
        <translation>Deixe passar o que é seguro, como seu e-mail público de suporte, chaves de teste usadas na documentação ou endereços IP internos em demonstrações.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="62"/>
        <source>Tip: in a screenshot&apos;s Preview, select text, then right-click it and choose “Always Black Out Things Like This”.</source>
        <translation>Dica: na pré-visualização de uma captura, selecione um texto, clique nele com o botão direito e escolha “Sempre ocultar coisas assim”.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="65"/>
        <source>These win over every detector, so keep them specific: “%1 sk_” would let live Stripe keys through too.</source>
        <translation>Estas valem mais que qualquer detector, então seja específico: “%1 sk_” deixaria passar também chaves reais do Stripe.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="68"/>
        <source>Add something of your own to black out</source>
        <translation>Adicionar algo seu para ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="69"/>
        <source>Add something that&apos;s always safe to show</source>
        <translation>Adicionar algo que sempre pode ser mostrado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="82"/>
        <source>Add Rule</source>
        <translation>Adicionar regra</translation>
    </message>
</context>
<context>
    <name>DetectorRow</name>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="83"/>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="85"/>
        <source>Patterns differ from the defaults</source>
        <translation>Os padrões diferem dos predefinidos</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="103"/>
        <source>Matches nothing until its patterns are fixed or reset.</source>
        <translation>Não corresponde a nada até que seus padrões sejam corrigidos ou restaurados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="110"/>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="111"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Restaurar os padrões integrados de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is on</source>
        <translation>O detector está ligado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is off</source>
        <translation>O detector está desligado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Hide patterns for %1</source>
        <translation>Ocultar padrões de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Show patterns for %1</source>
        <translation>Mostrar padrões de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Hide patterns</source>
        <translation>Ocultar padrões</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Show and edit patterns</source>
        <translation>Mostrar e editar padrões</translation>
    </message>
</context>
<context>
    <name>DetectorsPane</name>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="153"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="226"/>
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="235"/>
        <source>Paste a line to test, e.g. an .env entry</source>
        <translation>Cole uma linha para testar, p. ex. de um .env</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="236"/>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="252"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="263"/>
        <source>Show and edit patterns</source>
        <translation>Mostrar e editar padrões</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="255"/>
        <source>Regular expressions behind each detector, for advanced users.</source>
        <translation>As expressões regulares de cada detector, para usuários avançados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="268"/>
        <source>Reveal the regular expressions each detector uses, and edit them</source>
        <translation>Mostra as expressões regulares de cada detector e permite editá-las</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="275"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="381"/>
        <source>A detector matches when any of its patterns does. Use (?&lt;secret&gt;...) to black out only part of a match, and (?i) to ignore case.</source>
        <translation>Um detector encontra quando qualquer um dos seus padrões encontra. Use (?&lt;secret&gt;...) para ocultar só parte de uma correspondência e (?i) para ignorar maiúsculas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="278"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="383"/>
        <source>Switch off anything you don&apos;t want hidden. To hide something of your own, use Custom Rules.</source>
        <translation>Desligue o que não quiser ocultar. Para ocultar algo seu, use as regras personalizadas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="327"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Verifique a ortografia ou tente outra busca.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="340"/>
        <source>%1 of %2 on</source>
        <translation>%1 de %2 ligados</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="341"/>
        <source>%1 of %2 on, %n matching nothing</source>
        <translation>
            <numerusform>%1 de %2 ativados, %n não corresponde a nada</numerusform>
            <numerusform>%1 de %2 ativados, %n não correspondem a nada</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="467"/>
        <source>No Results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="24"/>
        <source>Drop images to redact them</source>
        <translation>Solte imagens para ocultar os segredos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="25"/>
        <source>Your original files stay untouched.</source>
        <translation>Seus arquivos originais ficam intactos.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="63"/>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="112"/>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="70"/>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="72"/>
        <source>Copy Original</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="79"/>
        <source>Black Out Again</source>
        <translation>Ocultar novamente</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="84"/>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="89"/>
        <source>Apply Default Style</source>
        <translation>Aplicar estilo padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="96"/>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="99"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="123"/>
        <source>Black Out All in %1 Screenshots</source>
        <translation>Ocultar tudo em %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="130"/>
        <source>Restore Originals in %1 Screenshots</source>
        <translation>Restaurar originais em %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="139"/>
        <source>Apply Default Style to %1 Screenshots</source>
        <translation>Aplicar estilo padrão a %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="145"/>
        <source>Delete %1 Screenshots</source>
        <translation>Excluir %1 capturas</translation>
    </message>
</context>
<context>
    <name>EntryInspector</name>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="197"/>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="216"/>
        <source>Black out</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy As Shown</source>
        <translation>Copiar como exibido</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy Redacted</source>
        <translation>Copiar ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="344"/>
        <source>Copy the image with every secret blacked out</source>
        <translation>Copiar a imagem com todos os segredos ocultados</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="346"/>
        <source>Copy the image exactly as shown, with the secrets you left visible</source>
        <translation>Copiar a imagem exatamente como exibida, com os segredos que você deixou visíveis</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="350"/>
        <source>Nothing is blacked out. Use Black Out All first.</source>
        <translation>Nada está ocultado. Use Ocultar tudo primeiro.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="388"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="391"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Ver maior e comparar com o original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="396"/>
        <source>Copy Original</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="397"/>
        <source>Copy the untouched original, secrets included</source>
        <translation>Copiar o original intacto, com os segredos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="399"/>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="401"/>
        <source>Show the screenshot file in its folder</source>
        <translation>Mostrar o arquivo da captura na pasta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="402"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="405"/>
        <source>Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.</source>
        <translation>Apagar do diário (%1). O arquivo da captura continua como está. Desfazer com %2.</translation>
    </message>
</context>
<context>
    <name>EntryStyleSection</name>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="65"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="228"/>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="235"/>
        <source>Hide style options</source>
        <translation>Ocultar opções de estilo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="236"/>
        <source>Change how this image is redacted</source>
        <translation>Mudar como esta imagem é ocultada</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="239"/>
        <source>Use Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="241"/>
        <source>Redact this image with the default style from Settings</source>
        <translation>Ocultar esta imagem com o estilo padrão dos Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="243"/>
        <source>Save as Default</source>
        <translation>Salvar como padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="245"/>
        <source>Use this style for new catches from now on</source>
        <translation>Usar este estilo nas novas capturas daqui em diante</translation>
    </message>
</context>
<context>
    <name>FileHandling</name>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="8"/>
        <source>Replace with clean copy</source>
        <translation>Substituir pela cópia limpa</translation>
    </message>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="9"/>
        <source>Save clean copy next to it</source>
        <translation>Salvar a cópia limpa ao lado</translation>
    </message>
</context>
<context>
    <name>FileManagerFailure</name>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="17"/>
        <source>Nothing could show this in a file manager</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar isto</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="21"/>
        <source>No file manager answered and no program opens folders. It is here:
%1</source>
        <translation>Nenhum gerenciador de arquivos respondeu e nenhum programa abre pastas. Está aqui:
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="26"/>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
</context>
<context>
    <name>FindingChips</name>
    <message>
        <location filename="../../src/ui/shared/FindingChips.cpp" line="149"/>
        <source>+%1 more</source>
        <translation>+%1 a mais</translation>
    </message>
</context>
<context>
    <name>FindingRow</name>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Blacked out. Click to leave it visible.</source>
        <translation>Ocultado. Clique para deixá-lo visível.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Visible. Click to black it out.</source>
        <translation>Visível. Clique para ocultá-lo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="98"/>
        <source>Visible</source>
        <translation>Visível</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="100"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="101"/>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="136"/>
        <source>Stop watching %1</source>
        <translation>Parar de monitorar %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="137"/>
        <source>Watch %1</source>
        <translation>Monitorar %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="146"/>
        <source>%1 (made with the first screenshot)</source>
        <translation>%1 (criada com a primeira captura)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="148"/>
        <source>%1 (not found)</source>
        <translation>%1 (não encontrada)</translation>
    </message>
</context>
<context>
    <name>HttpsUpdateFeed</name>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="36"/>
        <source>The update address is not an https address.</source>
        <translation>O endereço de atualização não é um endereço https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="54"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="73"/>
        <source>The update feed is larger than %1 bytes.</source>
        <translation>O feed de atualizações tem mais de %1 bytes.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="60"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="71"/>
        <source>The update address sent the check on to an address that is not https.</source>
        <translation>O endereço de atualização redirecionou a verificação para um endereço que não é https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="75"/>
        <source>The update feed does not describe a release.</source>
        <translation>O feed de atualizações não descreve nenhuma versão.</translation>
    </message>
</context>
<context>
    <name>ImageCodec</name>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="159"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="196"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="206"/>
        <source>The image could not be decoded.</source>
        <translation>Não foi possível decodificar a imagem.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="169"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="240"/>
        <source>The image file is damaged or not a supported image.</source>
        <translation>O arquivo de imagem está danificado ou não é uma imagem compatível.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="174"/>
        <source>The image file holds no image.</source>
        <translation>O arquivo de imagem não contém nenhuma imagem.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="180"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="213"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="232"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="237"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="243"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="352"/>
        <source>The image is too large.</source>
        <translation>A imagem é grande demais.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="229"/>
        <source>The file is not a supported image.</source>
        <translation>O arquivo não é uma imagem compatível.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="334"/>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="348"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="355"/>
        <source>The file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>InspectorSectionHeader</name>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Collapse %1</source>
        <translation>Recolher %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Expand %1</source>
        <translation>Expandir %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
</context>
<context>
    <name>JournalCard</name>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="92"/>
        <source>1 secret</source>
        <translation>1 segredo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="93"/>
        <source>%1 secrets</source>
        <translation>%1 segredos</translation>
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
        <translation>Importar imagens...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="139"/>
        <source>Choose images to redact (%1)</source>
        <translation>Escolher imagens para ocultar (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="143"/>
        <source>Import Folder...</source>
        <translation>Importar pasta...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="148"/>
        <source>No catches yet</source>
        <translation>Nada interceptado ainda</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="155"/>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation>Quando o Kelvane oculta um segredo, o original fica guardado aqui por %1 para que você possa desfazer. Capturas sem segredos nunca são guardadas.

Para ocultar segredos em uma imagem que você já tem, solte-a aqui.</translation>
    </message>
</context>
<context>
    <name>JournalEntriesModel</name>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="286"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="288"/>
        <source>Secrets</source>
        <translation>Segredos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="290"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="292"/>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="294"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="52"/>
        <source>Nothing found</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="55"/>
        <source>%1 · %2 · +%3 more</source>
        <translation>%1 · %2 · +%3 outros</translation>
    </message>
</context>
<context>
    <name>JournalGrid</name>
    <message>
        <location filename="../../src/ui/journal/JournalGrid.cpp" line="58"/>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalGridAccessible.cpp" line="88"/>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="100"/>
        <source>That&apos;s already in the Journal.</source>
        <translation>Isso já está no Diário.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="101"/>
        <source>Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.</source>
        <translation>Apenas imagens PNG, JPEG, HEIC, TIFF, GIF, BMP e WebP podem ser ocultadas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="105"/>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="107"/>
        <source>Checking %1 images...</source>
        <translation>Verificando %1 imagens...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>1 secret</source>
        <translation>1 segredo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>%1 secrets</source>
        <translation>%1 segredos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>1 image</source>
        <translation>1 imagem</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>%1 images</source>
        <translation>%1 imagens</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="118"/>
        <source>Blacked out %1 in %2</source>
        <translation>%1 ocultado(s) em %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="120"/>
        <source>1 image had nothing to hide</source>
        <translation>1 imagem não tinha nada a ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="122"/>
        <source>No secrets found in %1</source>
        <translation>Nenhum segredo encontrado em %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="125"/>
        <source>%1 images had nothing to hide</source>
        <translation>%1 imagens não tinham nada a ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="127"/>
        <source>couldn&apos;t read %1</source>
        <translation>não foi possível ler %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="130"/>
        <source>couldn&apos;t read %1 files: %2</source>
        <translation>não foi possível ler %1 arquivos: %2</translation>
    </message>
</context>
<context>
    <name>JournalImportPanel</name>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="18"/>
        <source>Redact</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="19"/>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation>Escolha imagens ou pastas para ocultar. Os originais não serão alterados.</translation>
    </message>
</context>
<context>
    <name>JournalNoResults</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="163"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Verifique a ortografia ou tente outra busca.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="168"/>
        <source>No Results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
</context>
<context>
    <name>JournalNoSelection</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="176"/>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="177"/>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation>Selecione uma captura para ver o que foi ocultado.</translation>
    </message>
</context>
<context>
    <name>JournalRetention</name>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="16"/>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="17"/>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="18"/>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="19"/>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <location filename="../../src/ui/journal/JournalTable.cpp" line="135"/>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="24"/>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 selecionadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="26"/>
        <source>%1 of %2 shown</source>
        <translation>%1 de %2 exibidas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>1 screenshot</source>
        <translation>1 captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>%1 screenshots</source>
        <translation>%1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="30"/>
        <source>1 secret blacked out</source>
        <translation>1 segredo ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="31"/>
        <source>%1 secrets blacked out</source>
        <translation>%1 segredos ocultados</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="32"/>
        <source>%1 · %2 · originals auto-delete after %3</source>
        <translation>%1 · %2 · originais apagados após %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="52"/>
        <source>Select a single screenshot to copy it</source>
        <translation>Selecione uma única captura para copiá-la</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="53"/>
        <source>Select a screenshot to copy it (%1)</source>
        <translation>Selecione uma captura para copiá-la (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="57"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Copiar a imagem ocultada (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="59"/>
        <source>Copy the original image (%1)</source>
        <translation>Copiar a imagem original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="60"/>
        <source>Copy the image as shown (%1)</source>
        <translation>Copiar a imagem como exibida (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="66"/>
        <source>Delete %1 screenshots (%2). You can undo with %3.</source>
        <translation>Apagar %1 capturas (%2). Você pode desfazer com %3.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="69"/>
        <source>Delete (%1). You can undo with %2.</source>
        <translation>Apagar (%1). Você pode desfazer com %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="74"/>
        <source>Hide details (%1)</source>
        <translation>Ocultar detalhes (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="75"/>
        <source>Show details (%1)</source>
        <translation>Mostrar detalhes (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="80"/>
        <source>Redact images you already have (%1). You can also drop them here.</source>
        <translation>Oculte segredos em imagens que você já tem (%1). Você também pode soltá-las aqui.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="86"/>
        <source>Removed 1 screenshot whose files were deleted</source>
        <translation>1 captura cujos arquivos foram apagados foi removida</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="87"/>
        <source>Removed %1 screenshots whose files were deleted</source>
        <translation>%1 capturas cujos arquivos foram apagados foram removidas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="112"/>
        <source>Choose a folder whose images to redact (%1)</source>
        <translation>Escolher uma pasta de imagens para ocultar (%1)</translation>
    </message>
</context>
<context>
    <name>JournalToolbar</name>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="25"/>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="34"/>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="35"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="50"/>
        <source>Show as thumbnails or as a list</source>
        <translation>Mostrar como miniaturas ou como lista</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="42"/>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="43"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="61"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="63"/>
        <source>Filter screenshots by file name</source>
        <translation>Filtrar capturas pelo nome do arquivo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="78"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="84"/>
        <source>Import Images...</source>
        <translation>Importar imagens...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="87"/>
        <source>Import Folder...</source>
        <translation>Importar pasta...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="97"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="101"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="106"/>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="108"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Ver maior e comparar com o original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="111"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="114"/>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="56"/>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="72"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="74"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="76"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="vanished">Visualização</translation>
    </message>
    <message>
        <source>Show as thumbnails or as a list</source>
        <translation type="vanished">Mostrar como miniaturas ou como lista</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="vanished">Miniaturas</translation>
    </message>
    <message>
        <source>List</source>
        <translation type="vanished">Lista</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">Buscar</translation>
    </message>
    <message>
        <source>Filter screenshots by file name</source>
        <translation type="vanished">Filtrar capturas pelo nome do arquivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Importar</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation type="vanished">Importar pasta...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Copiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Pré-visualizar</translation>
    </message>
    <message>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="vanished">Ver maior e comparar com o original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="121"/>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="124"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="177"/>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Import Images...</source>
        <translation type="vanished">Importar imagens...</translation>
    </message>
    <message>
        <source>Choose images to redact (%1)</source>
        <translation type="vanished">Escolher imagens para ocultar (%1)</translation>
    </message>
    <message>
        <source>No catches yet</source>
        <translation type="vanished">Nada interceptado ainda</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="vanished">Verifique a ortografia ou tente uma nova busca.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="vanished">Nenhuma seleção</translation>
    </message>
    <message>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation type="vanished">Selecione uma captura para ver o que foi ocultado.</translation>
    </message>
    <message>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation type="vanished">Quando o Kelvane oculta um segredo, o original fica guardado aqui por %1 para que você possa desfazer. Capturas sem segredos nunca são guardadas.

Para ocultar segredos em uma imagem que você já tem, solte-a aqui.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="vanished">Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation type="vanished">Ocultar</translation>
    </message>
    <message>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation type="vanished">Escolha imagens ou pastas para ocultar. Os originais não serão alterados.</translation>
    </message>
</context>
<context>
    <name>LatestCatch</name>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="72"/>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="74"/>
        <source>Last catch</source>
        <translation>Última captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="204"/>
        <source>Copy Original</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="205"/>
        <source>Copy the original image (%1)</source>
        <translation>Copiar a imagem original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="206"/>
        <source>Black Out</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="207"/>
        <source>Cover every secret again</source>
        <translation>Cobrir todos os segredos de novo</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="211"/>
        <source>Copy Clean</source>
        <translation>Copiar limpa</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="212"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Copiar a imagem ocultada (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="213"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="214"/>
        <source>Put the original back and copy it</source>
        <translation>Restaurar o original e copiá-lo</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="113"/>
        <source>Always Black Out Things Like This</source>
        <translation>Sempre ocultar coisas assim</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="117"/>
        <source>Never Black Out This</source>
        <translation>Nunca ocultar isto</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="122"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <location filename="../../src/ui/preview/LiveTextOverlay.cpp" line="145"/>
        <source>Text in the image</source>
        <translation>Texto da imagem</translation>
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
        <translation>Verificando uma imagem</translation>
    </message>
</context>
<context>
    <name>MultiSelectionInspector</name>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="71"/>
        <source>Apply Default Style</source>
        <translation>Aplicar estilo padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="140"/>
        <source>%1 screenshots selected</source>
        <translation>%1 capturas selecionadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>1 secret found</source>
        <translation>1 segredo encontrado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>%1 secrets found</source>
        <translation>%1 segredos encontrados</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="146"/>
        <source>Black out every secret in the %1 screenshots that show some. Undo with %2.</source>
        <translation>Oculta todos os segredos nas %1 capturas que ainda mostram algum. Você pode desfazer com %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="148"/>
        <source>Show every secret again in the %1 selected screenshots. Undo with %2.</source>
        <translation>Mostra de novo todos os segredos nas %1 capturas selecionadas. Você pode desfazer com %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="150"/>
        <source>Redact all selected screenshots with the default style from Settings. Undo with %1.</source>
        <translation>Oculta todas as capturas selecionadas com o estilo padrão dos Ajustes. Você pode desfazer com %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="153"/>
        <source>Delete %1 Screenshots</source>
        <translation>Excluir %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="155"/>
        <source>Delete from the Journal (%1). Undo with %2.</source>
        <translation>Excluir do Diário (%1). Você pode desfazer com %2.</translation>
    </message>
</context>
<context>
    <name>NoCatchYet</name>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="23"/>
        <source>Nothing caught yet</source>
        <translation>Nada capturado ainda</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="31"/>
        <source>Take a screenshot with a key in it, or run a quick test to see Kelvane work.</source>
        <translation>Faça uma captura com uma chave ou rode um teste rápido para ver o Kelvane em ação.</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="38"/>
        <source>Run a Test Shot</source>
        <translation>Fazer uma captura de teste</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="42"/>
        <source>Try Kelvane on a fake .env file</source>
        <translation>Experimente o Kelvane com um arquivo .env falso</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="163"/>
        <source>Part of it could not be recognised%1, so secrets there may still show.</source>
        <translation>Não foi possível reconhecer uma parte%1, então ali ainda podem aparecer segredos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="158"/>
        <source>Its text could not be recognised%1, so it was not checked for secrets.</source>
        <translation>Não foi possível reconhecer o texto%1, então não foi verificado em busca de segredos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="153"/>
        <source>It could not be read as an image%1, so it was not checked for secrets.</source>
        <translation>Não foi possível lê-lo como imagem%1, então não foi verificado em busca de segredos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="147"/>
        <source>The Journal could not keep its original%1, so it was left as it is and may still show secrets.</source>
        <translation>O Diário não conseguiu guardar o original%1, então ele ficou como estava e ainda pode mostrar segredos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="137"/>
        <source>%1 is not protected</source>
        <translation>%1 não está protegido</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="91"/>
        <source>1 secret blacked out</source>
        <translation>1 segredo ocultado</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="49"/>
        <source>1 Journal entry could not be read</source>
        <translation>1 entrada do Diário não pôde ser lida</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="50"/>
        <source>%1 Journal entries could not be read</source>
        <translation>%1 entradas do Diário não puderam ser lidas</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="51"/>
        <source>They were left out of the Journal and kept unchanged in a file beside its index.</source>
        <translation>Elas foram deixadas de fora do Diário e guardadas sem alterações em um arquivo ao lado do índice.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="60"/>
        <source>1 original in the Journal is damaged</source>
        <translation>1 original do Diário está danificado</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="61"/>
        <source>%1 originals in the Journal are damaged</source>
        <translation>%1 originais do Diário estão danificados</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="62"/>
        <source>Their entries are kept as they are. Undo and Restore Original may not give those screenshots back.</source>
        <translation>As entradas são mantidas como estão. Desfazer e Restaurar original podem não devolver essas capturas de tela.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="92"/>
        <source>%1 secrets blacked out</source>
        <translation>%1 segredos ocultados</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="102"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="103"/>
        <source>%1. Your clipboard now holds the clean copy.</source>
        <translation>%1. A área de transferência agora contém a cópia limpa.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="128"/>
        <source>%1. Clean copy is on your clipboard, ready to paste.</source>
        <translation>%1. A cópia limpa está na área de transferência, pronta para colar.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="132"/>
        <source>%1. The screenshot file is now clean.</source>
        <translation>%1. O arquivo da captura de tela agora está limpo.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="111"/>
        <source>%1. The clean file could not be written; the clean copy is on your clipboard.</source>
        <translation>%1. Não foi possível gravar o arquivo limpo; a cópia limpa está na área de transferência.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="115"/>
        <source>%1. The clean file could not be written; the clean image is in the Journal.</source>
        <translation>%1. Não foi possível gravar o arquivo limpo; a imagem limpa está no Diário.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="119"/>
        <source>%1. This image format cannot be written here, so a clean copy was saved beside it.</source>
        <translation>%1. Este formato de imagem não pode ser gravado aqui, então uma cópia limpa foi salva ao lado do arquivo.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="131"/>
        <source>%1. A clean copy was saved beside it.</source>
        <translation>%1. Uma cópia limpa foi salva ao lado do arquivo.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="187"/>
        <location filename="../../src/engine/Notifier.cpp" line="191"/>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="189"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="32"/>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="37"/>
        <source>A new version of Kelvane is ready to install</source>
        <translation>Uma nova versão do Kelvane está pronta para instalar</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="47"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="48"/>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="52"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="53"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="58"/>
        <source>Run a Test Shot...</source>
        <translation>Fazer uma captura de teste...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="64"/>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="67"/>
        <source>Quit Kelvane</source>
        <translation>Encerrar o Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="76"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="77"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="78"/>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="139"/>
        <source>No patterns. This detector will never match.</source>
        <translation>Sem padrões. Este detector nunca vai encontrar nada.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="147"/>
        <source>Add Pattern</source>
        <translation>Adicionar padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="148"/>
        <source>Add another pattern for this detector</source>
        <translation>Adiciona outro padrão a este detector</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="152"/>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="153"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Restaura os padrões de fábrica de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="187"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="198"/>
        <source>Blacks out %1</source>
        <translation>Oculta %1</translation>
    </message>
</context>
<context>
    <name>PatternEditor::RowView</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="67"/>
        <source>How this pattern finds the secret. Regular expression is for advanced users.</source>
        <translation>Como este padrão encontra o segredo. Expressão regular é para usuários avançados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="71"/>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="77"/>
        <source>Remove this pattern</source>
        <translation>Remove este padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="78"/>
        <source>Remove Pattern</source>
        <translation>Remover padrão</translation>
    </message>
</context>
<context>
    <name>PeekableImage</name>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="398"/>
        <source>Screenshot preview</source>
        <translation>Pré-visualização da captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="399"/>
        <source>Press and hold to see the original</source>
        <translation>Mantenha pressionado para ver o original</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Hold to peek</source>
        <translation>Segure para ver</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="178"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="424"/>
        <source>Redacted</source>
        <translation>Ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="179"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="409"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="181"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="182"/>
        <source>Switch between the redacted image and the original (%1)</source>
        <translation>Alternar entre a imagem censurada e a original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom Out</source>
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom out (%1)</source>
        <translation>Reduzir zoom (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="204"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="205"/>
        <source>Zoom to fit (%1)</source>
        <translation>Ajustar à janela (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual size (%1)</source>
        <translation>Tamanho real (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom In</source>
        <translation>Ampliar zoom</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom in (%1)</source>
        <translation>Ampliar zoom (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="226"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="227"/>
        <source>Copy the selected text, or the whole image when nothing is selected (%1)</source>
        <translation>Copiar o texto selecionado ou, sem seleção, a imagem inteira (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="259"/>
        <source>Original. Every secret is visible.</source>
        <translation>Original. Todos os segredos estão visíveis.</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="277"/>
        <source>Screenshot deleted</source>
        <translation>Captura apagada</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="413"/>
        <source>Nothing blacked out</source>
        <translation>Nada ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="414"/>
        <source>%1 of %2 secrets blacked out</source>
        <translation>%1 de %2 segredos ocultados</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="422"/>
        <source>As Shown</source>
        <translation>Como exibida</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="436"/>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="537"/>
        <source>“%1” won&apos;t be blacked out</source>
        <translation>“%1” não será ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="538"/>
        <source>Things like “%1” will be blacked out</source>
        <translation>Coisas como “%1” serão ocultadas</translation>
    </message>
</context>
<context>
    <name>PrivacyFact</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyFact.cpp" line="52"/>
        <source>Guaranteed</source>
        <translation>Garantido</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="68"/>
        <source>1 original</source>
        <translation>1 original</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="69"/>
        <source>%1 originals</source>
        <translation>%1 originais</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Only intercepted images are kept, so you can undo. Screenshots with nothing sensitive are never recorded.</source>
        <translation>Só as imagens interceptadas são guardadas, para você poder desfazer. Capturas sem nada sensível nunca são registradas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="83"/>
        <source>Keep originals for</source>
        <translation>Guardar originais por</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="92"/>
        <source>Stored now</source>
        <translation>Guardados agora</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="96"/>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="97"/>
        <source>Open the folder where originals are kept on this computer</source>
        <translation>Abrir a pasta onde os originais ficam neste computador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="105"/>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="110"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="115"/>
        <source>Open Journal</source>
        <translation>Abrir diário</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="116"/>
        <source>Review intercepted screenshots</source>
        <translation>Revisar capturas interceptadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="123"/>
        <source>Delete All Originals...</source>
        <translation>Apagar todos os originais...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="124"/>
        <source>Permanently delete every stored original</source>
        <translation>Apagar para sempre todos os originais guardados</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="138"/>
        <source>Deleting originals...</source>
        <translation>Apagando originais...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="151"/>
        <source>On this computer only</source>
        <translation>Só neste computador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="158"/>
        <source>Screenshots stay on this computer</source>
        <translation>As capturas ficam neste computador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="159"/>
        <source>Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for updates.</source>
        <translation>O reconhecimento de texto roda neste computador com o Tesseract. O Kelvane só acessa a internet para verificar atualizações.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="161"/>
        <source>No account, no analytics</source>
        <translation>Sem conta, sem análises</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="162"/>
        <source>Kelvane never sends screenshots or usage data anywhere.</source>
        <translation>O Kelvane nunca envia capturas ou dados de uso para lugar nenhum.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="163"/>
        <source>Unrecoverable redaction</source>
        <translation>Ocultação irreversível</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="164"/>
        <source>Every style replaces the secret&apos;s pixels. Blur and Mosaic are drawn from made-up text, never from the secret, so they can&apos;t be reversed.</source>
        <translation>Todo estilo substitui os pixels do segredo. Desfoque e Mosaico são desenhados a partir de texto inventado, nunca do segredo, então não podem ser revertidos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="207"/>
        <source>Delete every original in the Journal?</source>
        <translation>Apagar todos os originais do diário?</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="212"/>
        <source>Delete All</source>
        <translation>Apagar tudo</translation>
    </message>
</context>
<context>
    <name>ProtectionLevel</name>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="9"/>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="10"/>
        <source>Partly protected</source>
        <translation>Parcialmente protegido</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="11"/>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>ProtectionPane</name>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="89"/>
        <source>Guard</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="90"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="94"/>
        <source>Copied screenshots</source>
        <translation>Capturas copiadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="92"/>
        <source>Catches screenshots copied to the clipboard and images copied from other apps. They never touch the disk.</source>
        <translation>Intercepta capturas copiadas para a área de transferência e imagens copiadas de outros apps. Elas nunca tocam o disco.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>Watched folders</source>
        <translation>Pastas monitoradas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>New images saved to these folders are checked the moment they appear.</source>
        <translation>Novas imagens salvas nessas pastas são verificadas assim que aparecem.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="106"/>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="108"/>
        <source>Choose more folders to watch for new images</source>
        <translation>Escolher mais pastas para monitorar novas imagens</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="149"/>
        <source>Screenshot folder</source>
        <translation>Pasta de capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="151"/>
        <source>Follows the folder your desktop&apos;s screenshot tool saves to</source>
        <translation>Segue a pasta onde a ferramenta de captura da sua área de trabalho salva</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="157"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="191"/>
        <source>When a secret is found</source>
        <translation>Quando um segredo é encontrado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="197"/>
        <source>Screenshot file</source>
        <translation>Arquivo da captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="204"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="207"/>
        <source>Put the clean image on the clipboard</source>
        <translation>Colocar a imagem limpa na área de transferência</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="208"/>
        <source>So %1 in Slack, Discord or ChatGPT pastes the safe version.</source>
        <translation>Assim %1 no Slack, Discord ou ChatGPT cola a versão segura.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="212"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="213"/>
        <source>Show a notification</source>
        <translation>Mostrar uma notificação</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="222"/>
        <source>Kelvane can&apos;t show notifications: no notification service is running on this desktop.</source>
        <translation>O Kelvane não pode mostrar notificações: nenhum serviço de notificações está rodando nesta área de trabalho.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="265"/>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="270"/>
        <source>Light, Dark, or follow the system setting</source>
        <translation>Claro, Escuro ou seguir o ajuste do sistema</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="271"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="279"/>
        <source>Language for Kelvane only. System follows the language of your desktop.</source>
        <translation>Idioma só do Kelvane. Sistema segue o idioma da sua área de trabalho.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="287"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="293"/>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="294"/>
        <source>Quit and reopen Kelvane in the new language</source>
        <translation>Sair e reabrir o Kelvane no novo idioma</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="302"/>
        <source>Restart Kelvane to use the new language.</source>
        <translation>Reinicie o Kelvane para usar o novo idioma.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="352"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="354"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="356"/>
        <source>Show floating thumbnail</source>
        <translation>Mostrar miniatura flutuante</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="357"/>
        <source>While the thumbnail is visible the file isn&apos;t saved yet, and dragging it sends the unscanned original. Off is safer.</source>
        <translation>Enquanto a miniatura aparece, o arquivo ainda não foi salvo, e arrastá-la envia o original não verificado. Desligada é mais seguro.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="364"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="365"/>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="378"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Desligar a miniatura para que cada captura seja salva, e verificada, na hora</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="379"/>
        <source>Bring back the screenshot thumbnail. Captures dragged from it won&apos;t be checked.</source>
        <translation>Trazer de volta a miniatura. Capturas arrastadas dela não serão verificadas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="433"/>
        <source>Choose folders where Kelvane should check new images.</source>
        <translation>Escolha pastas onde o Kelvane deve verificar novas imagens.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="439"/>
        <source>Watch</source>
        <translation>Monitorar</translation>
    </message>
</context>
<context>
    <name>ProtectionSwitch</name>
    <message>
        <location filename="../../src/ui/panel/ProtectionSwitch.cpp" line="12"/>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
</context>
<context>
    <name>RedactionKind</name>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="8"/>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="9"/>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="10"/>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="11"/>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>RedactionLabel</name>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="8"/>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="9"/>
        <source>&quot;REDACTED&quot;</source>
        <translation>“OCULTADO”</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="10"/>
        <source>Kind of secret</source>
        <translation>Tipo de segredo</translation>
    </message>
</context>
<context>
    <name>RedactionState</name>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="9"/>
        <source>Redacted</source>
        <translation>Ocultado</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="10"/>
        <source>Partly redacted</source>
        <translation>Parcialmente ocultado</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="11"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>RedactionStyle</name>
    <message>
        <location filename="../../src/detection/covers/RedactionStyle.cpp" line="16"/>
        <source>Solid with label</source>
        <translation>Sólido com rótulo</translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="84"/>
        <source>the parentheses do not pair up</source>
        <translation>os parênteses não se fecham</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="77"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="86"/>
        <source>a [ is not closed</source>
        <translation>um [ não foi fechado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="81"/>
        <source>a ( is not closed</source>
        <translation>um ( não foi fechado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="83"/>
        <source>a ) has no ( before it</source>
        <translation>um ) não tem ( antes dele</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="89"/>
        <source>a \ at the end has nothing to escape</source>
        <translation>uma \ no final não tem nada para escapar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="90"/>
        <source>unknown backslash sequence</source>
        <translation>sequência de barra invertida desconhecida</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="92"/>
        <source>unknown Unicode property</source>
        <translation>propriedade Unicode desconhecida</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="95"/>
        <source>a { is not closed</source>
        <translation>uma { não foi fechada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="96"/>
        <source>a {min,max} count is malformed</source>
        <translation>uma contagem {min,max} está malformada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="98"/>
        <source>in {min,max} the max is below the min</source>
        <translation>em {min,max} o máximo é menor que o mínimo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="100"/>
        <source>a number is too large</source>
        <translation>um número é grande demais</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="103"/>
        <source>a back-reference names a group that does not exist</source>
        <translation>uma referência retroativa aponta para um grupo inexistente</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="105"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="125"/>
        <source>unknown flag in (?...)</source>
        <translation>opção desconhecida em (?...)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="107"/>
        <source>a look-behind must have a bounded length</source>
        <translation>um lookbehind precisa ter comprimento limitado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="109"/>
        <source>a range [x-y] runs backwards</source>
        <translation>um intervalo [x-y] está invertido</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="111"/>
        <source>a group name is not valid</source>
        <translation>um nome de grupo é inválido</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="113"/>
        <source>the expression is too large</source>
        <translation>a expressão é grande demais</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="115"/>
        <source>a set cannot contain a string</source>
        <translation>um conjunto não pode conter uma cadeia</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="117"/>
        <source>a feature that is not supported</source>
        <translation>um recurso sem suporte</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="122"/>
        <source>%1 has nothing before it to repeat</source>
        <translation>%1 não tem nada antes para repetir</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="126"/>
        <source>syntax error</source>
        <translation>erro de sintaxe</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="148"/>
        <source>%1, at character %2</source>
        <translation>%1, no caractere %2</translation>
    </message>
</context>
<context>
    <name>RuleBuilder</name>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="102"/>
        <source>1 capital letter</source>
        <translation>1 letra maiúscula</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="103"/>
        <source>%1 capital letters</source>
        <translation>%1 letras maiúsculas</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="107"/>
        <source>1 lowercase letter</source>
        <translation>1 letra minúscula</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="108"/>
        <source>%1 lowercase letters</source>
        <translation>%1 letras minúsculas</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="112"/>
        <source>1 digit</source>
        <translation>1 dígito</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="113"/>
        <source>%1 digits</source>
        <translation>%1 dígitos</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="119"/>
        <source>a space</source>
        <translation>um espaço</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="164"/>
        <source>about %1 letters and digits</source>
        <translation>cerca de %1 letras e dígitos</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="233"/>
        <source>Paste a longer example</source>
        <translation>Cole um exemplo mais longo</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="237"/>
        <source>Use at least 2 characters</source>
        <translation>Use pelo menos 2 caracteres</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="241"/>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="314"/>
        <source>This isn&apos;t a valid regular expression</source>
        <translation>Esta não é uma expressão regular válida</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="273"/>
        <source>values like this: %1</source>
        <translation>valores neste formato: %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="274"/>
        <source>, then </source>
        <translation>, depois </translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="279"/>
        <source>“%1”, in any letter case</source>
        <translation>“%1”, sem diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="283"/>
        <source>%1 followed by at least %2 letters, digits, _ or -</source>
        <translation>%1 seguido de pelo menos %2 letras, dígitos, _ ou -</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="289"/>
        <source>the value written after “%1”</source>
        <translation>o valor escrito após “%1”</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="293"/>
        <source>whatever your regular expression matches</source>
        <translation>tudo o que corresponder à sua expressão regular</translation>
    </message>
</context>
<context>
    <name>RuleCategory</name>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="17"/>
        <source>AI Providers</source>
        <translation>Provedores de IA</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="18"/>
        <source>Payments</source>
        <translation>Pagamentos</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="19"/>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="21"/>
        <source>Source Control &amp; Packages</source>
        <translation>Controle de versão e pacotes</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="22"/>
        <source>Messaging &amp; Email</source>
        <translation>Mensagens e e-mail</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="24"/>
        <source>Databases</source>
        <translation>Bancos de dados</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="26"/>
        <source>Tokens &amp; Private Keys</source>
        <translation>Tokens e chaves privadas</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="27"/>
        <source>Config Files</source>
        <translation>Arquivos de configuração</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="28"/>
        <source>Personal Info</source>
        <translation>Dados pessoais</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="30"/>
        <source>Custom Rules</source>
        <translation>Regras personalizadas</translation>
    </message>
</context>
<context>
    <name>RuleKindPicker</name>
    <message>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="52"/>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="65"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../../src/ui/shared/SearchField.cpp" line="70"/>
        <location filename="../../src/ui/shared/SearchField.cpp" line="71"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>SecretRule</name>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="50"/>
        <source>Anthropic API key</source>
        <translation>Chave de API da Anthropic</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="52"/>
        <source>OpenRouter key</source>
        <translation>Chave do OpenRouter</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="55"/>
        <source>OpenAI API key</source>
        <translation>Chave de API da OpenAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="59"/>
        <source>Google / Gemini API key</source>
        <translation>Chave de API do Google / Gemini</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="61"/>
        <source>Hugging Face token</source>
        <translation>Token do Hugging Face</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="63"/>
        <source>Groq API key</source>
        <translation>Chave de API do Groq</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="65"/>
        <source>Replicate token</source>
        <translation>Token do Replicate</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="67"/>
        <source>xAI API key</source>
        <translation>Chave de API da xAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="78"/>
        <source>Stripe secret key</source>
        <translation>Chave secreta do Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="84"/>
        <source>Stripe webhook secret</source>
        <translation>Segredo de webhook do Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="96"/>
        <source>AWS access key ID</source>
        <translation>ID da chave de acesso da AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="100"/>
        <source>AWS secret access key</source>
        <translation>Chave de acesso secreta da AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="106"/>
        <source>GCP service account key</source>
        <translation>Chave de conta de serviço do GCP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="110"/>
        <source>Azure storage key</source>
        <translation>Chave de armazenamento do Azure</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="120"/>
        <source>Vercel / Supabase token</source>
        <translation>Token do Vercel / Supabase</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="134"/>
        <source>GitHub token</source>
        <translation>Token do GitHub</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="142"/>
        <source>GitLab token</source>
        <translation>Token do GitLab</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="147"/>
        <source>npm token</source>
        <translation>Token do npm</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="163"/>
        <source>Slack token or webhook</source>
        <translation>Token ou webhook do Slack</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="174"/>
        <source>Discord bot token or webhook</source>
        <translation>Token de bot ou webhook do Discord</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="182"/>
        <source>Telegram bot token</source>
        <translation>Token de bot do Telegram</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="186"/>
        <source>SendGrid API key</source>
        <translation>Chave de API do SendGrid</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="190"/>
        <source>Twilio API key</source>
        <translation>Chave de API do Twilio</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="200"/>
        <source>Database credentials</source>
        <translation>Credenciais de banco de dados</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="218"/>
        <source>Private key block</source>
        <translation>Bloco de chave privada</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="226"/>
        <source>JSON Web Token</source>
        <translation>JSON Web Token</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="230"/>
        <source>Bearer or API key header</source>
        <translation>Cabeçalho Bearer ou de chave de API</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="235"/>
        <source>2FA setup URI</source>
        <translation>URI de configuração de 2FA</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="247"/>
        <source>Secret in .env or config</source>
        <translation>Segredo em .env ou configuração</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="261"/>
        <source>Labelled password</source>
        <translation>Senha rotulada</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="275"/>
        <source>Credit card number</source>
        <translation>Número de cartão de crédito</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="279"/>
        <source>US Social Security number</source>
        <translation>Número do Seguro Social dos EUA</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="282"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="286"/>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="291"/>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="296"/>
        <source>Phone number</source>
        <translation>Número de telefone</translation>
    </message>
</context>
<context>
    <name>SelectAllButton</name>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Show every secret (restores the original)</source>
        <translation>Mostrar todos os segredos (restaura o original)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Black out every secret</source>
        <translation>Ocultar todos os segredos</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="61"/>
        <source>Kelvane Settings</source>
        <translation>Ajustes do Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="70"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="235"/>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="237"/>
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="239"/>
        <source>Redaction Style</source>
        <translation>Estilo de ocultação</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="241"/>
        <source>Custom Rules</source>
        <translation>Regras personalizadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="243"/>
        <source>Journal &amp; Privacy</source>
        <translation>Diário e privacidade</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="245"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>SetupChecklist</name>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="35"/>
        <source>Screenshot folder</source>
        <translation>Pasta de capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Check again whether Kelvane can read new screenshots in this folder</source>
        <translation>Verificar de novo se o Kelvane consegue ler as novas capturas desta pasta</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="38"/>
        <source>Copied screenshots</source>
        <translation>Capturas copiadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Check images copied to the clipboard before you paste them</source>
        <translation>Verificar as imagens copiadas para a área de transferência antes de colá-las</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="41"/>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="42"/>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="53"/>
        <source>Turn off floating thumbnail</source>
        <translation>Desativar a miniatura flutuante</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="54"/>
        <source>Dragging the thumbnail sends the file before it can be checked.</source>
        <translation>Arrastar a miniatura envia o arquivo antes que ele possa ser verificado.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turn Off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Desligar a miniatura para que cada captura seja salva, e verificada, na hora</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="69"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="230"/>
        <source>A quick heads-up with Undo when something is blacked out.</source>
        <translation>Um aviso rápido com Desfazer quando algo for ocultado.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="72"/>
        <source>Stay protected after a restart.</source>
        <translation>Continue protegido depois de reiniciar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Start Kelvane automatically when you log in</source>
        <translation>Iniciar o Kelvane automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turning Off...</source>
        <translation>Desativando...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="219"/>
        <source>Images you copy are checked before you paste them.</source>
        <translation>As imagens que você copia são verificadas antes de serem coladas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="220"/>
        <source>This session doesn&apos;t let apps watch the clipboard, so copied images can&apos;t be checked.</source>
        <translation>Esta sessão não deixa os apps observarem a área de transferência, então as imagens copiadas não podem ser verificadas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="231"/>
        <source>No notification service is running on this desktop.</source>
        <translation>Nenhum serviço de notificações está em execução nesta área de trabalho.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="94"/>
        <source>Welcome to Kelvane</source>
        <translation>Boas-vindas ao Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="139"/>
        <source>Keep secrets out of your screenshots</source>
        <translation>Mantenha segredos fora das suas capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="147"/>
        <source>Keep taking screenshots the way you always do. Kelvane checks each one on this computer and blacks out keys before you paste.</source>
        <translation>Continue fazendo capturas como sempre. O Kelvane verifica cada uma neste computador e oculta chaves antes de você colar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="162"/>
        <source>Done</source>
        <translation>Feito</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="165"/>
        <source>Close setup. Kelvane keeps running in the tray.</source>
        <translation>Fechar a configuração. O Kelvane continua rodando na bandeja.</translation>
    </message>
</context>
<context>
    <name>ShieldEngine</name>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="673"/>
        <source>Clipboard image</source>
        <translation>Imagem da área de transferência</translation>
    </message>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="1392"/>
        <source>Test shot</source>
        <translation>Captura de teste</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="32"/>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="37"/>
        <source>Black Out All</source>
        <translation>Ocultar tudo</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="42"/>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="47"/>
        <source>Black Out %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="52"/>
        <source>Change Style</source>
        <translation>Alterar estilo</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="58"/>
        <source>Delete Screenshot</source>
        <translation>Excluir captura de tela</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="59"/>
        <source>Delete %1 Screenshots</source>
        <translation>Excluir %1 capturas de tela</translation>
    </message>
</context>
<context>
    <name>StatusHeader</name>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="86"/>
        <source>Checking a new image...</source>
        <translation>Verificando uma nova imagem...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="89"/>
        <source>Screenshots aren&apos;t checked</source>
        <translation>As capturas não são verificadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="91"/>
        <source>All capture paths guarded</source>
        <translation>Todos os caminhos de captura protegidos</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="96"/>
        <source>1 capture path open</source>
        <translation>1 caminho de captura aberto</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="97"/>
        <source>%1 capture paths open</source>
        <translation>%1 caminhos de captura abertos</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Resume protection</source>
        <translation>Retomar a proteção</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Pause protection</source>
        <translation>Pausar a proteção</translation>
    </message>
</context>
<context>
    <name>StatusRow</name>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>1 secret blacked out</source>
        <translation>1 segredo ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>All %1 secrets blacked out</source>
        <translation>Todos os %1 segredos ocultados</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="101"/>
        <source>%1 of %2 left visible</source>
        <translation>%1 de %2 deixados visíveis</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="105"/>
        <source>Showing the original</source>
        <translation>Mostrando o original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="112"/>
        <source>Safe to share. The file matches this preview.</source>
        <translation>Seguro para compartilhar. O arquivo corresponde a esta prévia.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="114"/>
        <source>The file shows exactly what you see here.</source>
        <translation>O arquivo mostra exatamente o que você vê aqui.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="118"/>
        <source>The file and copied image contain every secret.</source>
        <translation>O arquivo e a imagem copiada contêm todos os segredos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="168"/>
        <source>Black Out All</source>
        <translation>Ocultar tudo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="170"/>
        <source>Cover every secret again and update the screenshot file</source>
        <translation>Cobrir de novo todos os segredos e atualizar o arquivo da captura</translation>
    </message>
</context>
<context>
    <name>StyleControls</name>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="120"/>
        <source>Corners</source>
        <translation>Cantos</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <source>From square to fully rounded</source>
        <translation>De quadrado a totalmente arredondado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="131"/>
        <source>Padding</source>
        <translation>Margem</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <source>How far the cover reaches beyond each secret</source>
        <translation>Quanto a cobertura se estende além de cada segredo</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="105"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="106"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="113"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="116"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="250"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="142"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="146"/>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="143"/>
        <source>Text printed on each cover, e.g. which kind of secret was there</source>
        <translation>Texto impresso em cada cobertura, p. ex. que tipo de segredo havia ali</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="160"/>
        <source>An opaque box in the color you pick</source>
        <translation>Uma caixa opaca na cor que você escolher</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="162"/>
        <source>Filled with the surrounding background, as if the text was never there</source>
        <translation>Preenchido com o fundo ao redor, como se o texto nunca tivesse existido</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="164"/>
        <source>Looks blurred, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Parece desfocado, mas é desenhado a partir de texto inventado, então nada pode ser recuperado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="166"/>
        <source>Looks pixelated, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Parece pixelado, mas é desenhado a partir de texto inventado, então nada pode ser recuperado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="174"/>
        <source>Box color</source>
        <translation>Cor da caixa</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="175"/>
        <source>%1 uses the colors around each secret</source>
        <translation>%1 usa as cores ao redor de cada segredo</translation>
    </message>
</context>
<context>
    <name>StylePane</name>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Default style</source>
        <translation>Estilo padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Used for new catches. Screenshots already in the Journal keep the style they were redacted with; change those from the Journal.</source>
        <translation>Usado nas novas capturas. As capturas que já estão no Diário mantêm o estilo com que foram ocultadas; altere-as pelo Diário.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="121"/>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="124"/>
        <source>Go back to near-black boxes with slightly rounded corners</source>
        <translation>Voltar a caixas quase pretas com cantos levemente arredondados</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="161"/>
        <source>Every style removes the secret first</source>
        <translation>Todo estilo remove o segredo primeiro</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="162"/>
        <source>Blur and Mosaic only imitate the look. They&apos;re drawn from made-up text over the erased area, so nothing can be recovered from them.</source>
        <translation>Desfoque e Mosaico apenas imitam a aparência. São desenhados a partir de texto inventado sobre a área apagada, então nada pode ser recuperado.</translation>
    </message>
</context>
<context>
    <name>StylePreview</name>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="78"/>
        <source>Preview of the redaction style</source>
        <translation>Prévia do estilo de ocultação</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom Out</source>
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Fit the preview</source>
        <translation>Ajustar a prévia</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="103"/>
        <source>Zoom In</source>
        <translation>Ampliar zoom</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="104"/>
        <source>Zoom in. You can also pinch or %1-scroll, and drag to move around.</source>
        <translation>Ampliar. Você também pode fazer pinça ou rolar com %1, e arrastar para se mover.</translation>
    </message>
</context>
<context>
    <name>TesseractRecognizer</name>
    <message>
        <source>A column of the image could not be recognised</source>
        <translation type="vanished">Não foi possível reconhecer uma coluna da imagem</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="282"/>
        <source>The text recognizer could not start: its English language data is missing.</source>
        <translation>Não foi possível iniciar o reconhecimento de texto: faltam os dados do idioma inglês.</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="714"/>
        <source>The image has no pixels to read.</source>
        <translation>A imagem não tem pixels para ler.</translation>
    </message>
</context>
<context>
    <name>TestShotStage</name>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="45"/>
        <source>Try it on a fake .env file</source>
        <translation>Teste em um arquivo .env falso</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="89"/>
        <source>Run the real detector on this fake terminal. Nothing leaves your computer.</source>
        <translation>Rodar o detector real neste terminal falso. Nada sai do seu computador.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="261"/>
        <source>Reading the text on-device...</source>
        <translation>Lendo o texto no dispositivo...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="266"/>
        <source>1 secret blacked out in %1 ms. This is exactly what your clipboard gets.</source>
        <translation>1 segredo ocultado em %1 ms. É exatamente isto que vai para a sua área de transferência.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="268"/>
        <source>%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.</source>
        <translation>%1 segredos ocultados em %2 ms. É exatamente isto que vai para a sua área de transferência.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="271"/>
        <source>These keys are made up. Nothing leaves your computer.</source>
        <translation>Estas chaves são inventadas. Nada sai do seu computador.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Run Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Take Test Shot</source>
        <translation>Fazer captura de teste</translation>
    </message>
</context>
<context>
    <name>TesterResult</name>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="79"/>
        <source>Nothing would be blacked out</source>
        <translation>Nada seria ocultado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="87"/>
        <source>Test result</source>
        <translation>Resultado do teste</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="202"/>
        <source>%1 matches nothing until its patterns are fixed or reset.</source>
        <translation>%1 não corresponde a nada até que seus padrões sejam corrigidos ou restaurados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="204"/>
        <source>%1 matches nothing until it is fixed.</source>
        <translation>%1 não corresponde a nada até ser corrigida.</translation>
    </message>
</context>
<context>
    <name>ThirdPartyLicences</name>
    <message>
        <location filename="../../src/ui/settings/ThirdPartyLicences.cpp" line="192"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="67"/>
        <source>Show Kelvane</source>
        <translation>Mostrar o Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="74"/>
        <source>Quit Kelvane</source>
        <translation>Sair do Kelvane</translation>
    </message>
</context>
<context>
    <name>UpdatePrompts</name>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="25"/>
        <source>A new version of Kelvane is available</source>
        <translation>Uma nova versão do Kelvane está disponível</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="26"/>
        <source>Kelvane %1 is available. You have %2.</source>
        <translation>O Kelvane %1 está disponível. Você tem a %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="30"/>
        <source>Install it the way you installed Kelvane.</source>
        <translation>Instale-a do mesmo jeito que instalou o Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="31"/>
        <source>Get it from its page, or the way you installed Kelvane.</source>
        <translation>Baixe-a pela página dela ou do mesmo jeito que instalou o Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="36"/>
        <source>Open Release Page</source>
        <translation>Abrir página da versão</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="51"/>
        <source>The release page could not be opened</source>
        <translation>Não foi possível abrir a página da versão</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="53"/>
        <source>Nothing on this computer could open %1.</source>
        <translation>Nada neste computador conseguiu abrir %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="70"/>
        <source>Kelvane is up to date</source>
        <translation>O Kelvane está atualizado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="72"/>
        <source>Kelvane %1 is the newest version.</source>
        <translation>O Kelvane %1 é a versão mais recente.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="75"/>
        <source>Kelvane can&apos;t check for updates</source>
        <translation>O Kelvane não pode procurar atualizações</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="77"/>
        <source>No update source is set, so there is nothing to check against. New versions come the way you installed Kelvane; an update source can be set as &quot;%1&quot; in Kelvane&apos;s settings file.</source>
        <translation>Nenhuma fonte de atualizações foi definida, então não há com o que comparar. Novas versões chegam do mesmo jeito que você instalou o Kelvane; uma fonte pode ser definida como &quot;%1&quot; no arquivo de configurações do Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="83"/>
        <source>Kelvane couldn&apos;t check for updates</source>
        <translation>O Kelvane não conseguiu procurar atualizações</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="84"/>
        <source>The update source could not be read.</source>
        <translation>Não foi possível ler a fonte de atualizações.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="85"/>
        <source>Try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="98"/>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
</context>
<context>
    <name>WeekBars</name>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="33"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="96"/>
        <source>%1: nothing checked</source>
        <translation>%1: nada verificado</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>1 secret</source>
        <translation>1 segredo</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>%1 secrets</source>
        <translation>%1 segredos</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>1 screenshot</source>
        <translation>1 captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>%1 screenshots</source>
        <translation>%1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>1 image checked</source>
        <translation>1 imagem verificada</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>%1 images checked</source>
        <translation>%1 imagens verificadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="102"/>
        <source>%1: %2 blacked out in %3, %4</source>
        <translation>%1: %2 ocultados em %3, %4</translation>
    </message>
</context>
</TS>
