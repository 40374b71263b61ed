<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Oculta claves y secretos en capturas de pantalla antes de que las pegues.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="159"/>
        <source>Made by %1</source>
        <translation>Creado por %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="167"/>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="168"/>
        <source>Open %1 in your browser</source>
        <translation>Abrir %1 en el navegador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="171"/>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="172"/>
        <source>Write to %1 in your mail app</source>
        <translation>Escribir a %1 en tu app de correo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="184"/>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="185"/>
        <source>See if a newer version of Kelvane is available</source>
        <translation>Ver si hay una versión más reciente de Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="192"/>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="194"/>
        <source>At most once a day, when Kelvane starts or one of its windows opens. Never in the background.</source>
        <translation>Como mucho una vez al día, al iniciar Kelvane o abrir una de sus ventanas. Nunca en segundo plano.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="213"/>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="220"/>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="222"/>
        <source>The libraries Kelvane uses, each with its licence as your distribution ships it</source>
        <translation>Las bibliotecas que usa Kelvane, cada una con su licencia tal como la incluye tu distribución</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>The licence of a library Kelvane uses, as your distribution ships it</source>
        <translation type="vanished">La licencia de una biblioteca que usa Kelvane, tal como la incluye tu distribución</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="250"/>
        <source>Licence text</source>
        <translation>Texto de la licencia</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="287"/>
        <source>The licence of %1 is not installed: %2 is missing.</source>
        <translation>La licencia de %1 no está instalada: falta %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="309"/>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="330"/>
        <source>No update source is set, so there is nothing to check against.</source>
        <translation>No hay ninguna fuente de actualizaciones, así que no hay nada que comprobar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="333"/>
        <source>Last checked %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
</context>
<context>
    <name>ActivitySummary</name>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="34"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secret hidden</source>
        <translation>secreto oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secrets hidden</source>
        <translation>secretos ocultos</translation>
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
        <translation>Este mes: %1 secretos ocultados en %2 capturas. %3 imágenes revisadas en total.</translation>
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
        <translation>Oscuro</translation>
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
        <translation>Buscar actualizaciones...</translation>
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
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Restore All Originals</source>
        <translation>Restaurar todos los originales</translation>
    </message>
</context>
<context>
    <name>CaptureSource</name>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="8"/>
        <source>Screenshot file</source>
        <translation>Archivo de captura</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="9"/>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="10"/>
        <source>Test shot</source>
        <translation>Captura de prueba</translation>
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
        <translation>Hecho</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Not done yet</source>
        <translation>Aún no hecho</translation>
    </message>
</context>
<context>
    <name>CoverRenderer</name>
    <message>
        <location filename="../../src/detection/covers/CoverRenderer.cpp" line="160"/>
        <source>REDACTED</source>
        <translation>CENSURADO</translation>
    </message>
</context>
<context>
    <name>CoverageList</name>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="18"/>
        <source>Screenshot files</source>
        <translation>Archivos de captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="20"/>
        <source>Copied screenshots</source>
        <translation>Capturas copiadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="39"/>
        <source>%1 + 1 more folder</source>
        <translation>%1 + 1 carpeta más</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="40"/>
        <source>%1 + %2 more folders</source>
        <translation>%1 + %2 carpetas más</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>Images you copy</source>
        <translation>Imágenes que copias</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>This session can&apos;t watch the clipboard</source>
        <translation>No se puede vigilar el portapapeles aquí</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="118"/>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
</context>
<context>
    <name>CustomRule</name>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="27"/>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="40"/>
        <source>Custom rule</source>
        <translation>Regla personalizada</translation>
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
        <translation>Se parece a esto</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="17"/>
        <source>Paste an example, e.g. CUS-004213</source>
        <translation>Pega un ejemplo, p. ej., CUS-004213</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="18"/>
        <source>Exact text</source>
        <translation>Texto exacto</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="19"/>
        <source>Text to hide, e.g. Project Falcon</source>
        <translation>Texto que ocultar, p. ej., Proyecto Falcon</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="20"/>
        <source>Starts with</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="21"/>
        <source>The fixed beginning, e.g. cus_</source>
        <translation>El inicio fijo, p. ej., cus_</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="22"/>
        <source>After a label</source>
        <translation>Tras una etiqueta</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="23"/>
        <source>The label, e.g. Employee ID</source>
        <translation>La etiqueta, p. ej., ID de empleado</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="24"/>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="25"/>
        <source>e.g. CUS-\d{6}</source>
        <translation>p. ej., CUS-\d{6}</translation>
    </message>
</context>
<context>
    <name>CustomRuleRow</name>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="162"/>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="163"/>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="164"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="165"/>
        <source>How this rule finds what to hide. Regular expression is for advanced users.</source>
        <translation>Cómo encuentra esta regla lo que hay que ocultar. Expresión regular es para usuarios avanzados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="166"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="167"/>
        <source>Phone numbers have spaces, which “Starts with” doesn&apos;t cross. Turn on the [Phone number detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”.</source>
        <translation>Los números de teléfono tienen espacios, que «Empieza por» no cruza. Activa en su lugar el [detector Phone number](kelvane://detector/pii.phone) o pega un número completo con «Se parece a esto».</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="170"/>
        <source>Show the Phone number detector in Detectors</source>
        <translation>Mostrar el detector Phone number en Detectores</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="175"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="176"/>
        <source>Delete this rule</source>
        <translation>Eliminar esta regla</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="179"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="180"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is on</source>
        <translation>La regla está activada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is off</source>
        <translation>La regla está desactivada</translation>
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
        <translation>%1. Esta regla no coincide con nada hasta que se corrija.</translation>
    </message>
</context>
<context>
    <name>CustomRulesPane</name>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Also black out</source>
        <translation>Ocultar también</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Never black out</source>
        <translation>Nunca ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="57"/>
        <source>Hide your own things too: customer numbers, internal hostnames, a project&apos;s code name. Paste an example and Kelvane finds values like it.</source>
        <translation>Oculta también lo tuyo: números de cliente, nombres de host internos, el nombre en clave de un proyecto. Pega un ejemplo y Kelvane encuentra valores parecidos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="59"/>
        <source>Let safe things through, like your public support email, test keys used in docs, or internal IP addresses in demos.</source>
        <translation>Deja pasar lo que es seguro, como tu correo público de soporte, claves de prueba de la documentación o direcciones IP internas en demos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="62"/>
        <source>Tip: in a screenshot&apos;s Preview, select text, then right-click it and choose “Always Black Out Things Like This”.</source>
        <translation>Consejo: en la vista previa de una captura, selecciona texto, haz clic derecho sobre él y elige «Ocultar siempre cosas como esta».</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="65"/>
        <source>These win over every detector, so keep them specific: “%1 sk_” would let live Stripe keys through too.</source>
        <translation>Estas se imponen a todos los detectores, así que hazlas concretas: «%1 sk_» también dejaría pasar claves reales de Stripe.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="68"/>
        <source>Add something of your own to black out</source>
        <translation>Añadir algo propio que ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="69"/>
        <source>Add something that&apos;s always safe to show</source>
        <translation>Añadir algo que siempre se puede mostrar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="82"/>
        <source>Add Rule</source>
        <translation>Añadir regla</translation>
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
        <translation>Los patrones difieren de los predeterminados</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="103"/>
        <source>Matches nothing until its patterns are fixed or reset.</source>
        <translation>No coincide con nada hasta que se corrijan o restablezcan sus patrones.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="110"/>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="111"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Restaurar los patrones integrados de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is on</source>
        <translation>El detector está activado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is off</source>
        <translation>El detector está desactivado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Hide patterns for %1</source>
        <translation>Ocultar patrones de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Show patterns for %1</source>
        <translation>Mostrar patrones de %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Hide patterns</source>
        <translation>Ocultar patrones</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Show and edit patterns</source>
        <translation>Mostrar y editar patrones</translation>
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
        <translation>Pruébalo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="235"/>
        <source>Paste a line to test, e.g. an .env entry</source>
        <translation>Pega una línea para probar, p. ej. de un .env</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="236"/>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="252"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="263"/>
        <source>Show and edit patterns</source>
        <translation>Mostrar y editar patrones</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="255"/>
        <source>Regular expressions behind each detector, for advanced users.</source>
        <translation>Las expresiones regulares de cada detector, para usuarios avanzados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="268"/>
        <source>Reveal the regular expressions each detector uses, and edit them</source>
        <translation>Muestra las expresiones regulares de cada detector y edítalas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="275"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="381"/>
        <source>A detector matches when any of its patterns does. Use (?&lt;secret&gt;...) to black out only part of a match, and (?i) to ignore case.</source>
        <translation>Un detector coincide cuando lo hace cualquiera de sus patrones. Usa (?&lt;secret&gt;...) para ocultar solo parte de una coincidencia y (?i) para ignorar mayúsculas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="278"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="383"/>
        <source>Switch off anything you don&apos;t want hidden. To hide something of your own, use Custom Rules.</source>
        <translation>Desactiva lo que no quieras ocultar. Para ocultar algo tuyo, usa las reglas personalizadas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="327"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Revisa la ortografía o prueba otra búsqueda.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="340"/>
        <source>%1 of %2 on</source>
        <translation>%1 de %2 activados</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="341"/>
        <source>%1 of %2 on, %n matching nothing</source>
        <translation>
            <numerusform>%1 de %2 activados, %n no coincide con nada</numerusform>
            <numerusform>%1 de %2 activados, %n no coinciden con nada</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="467"/>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="24"/>
        <source>Drop images to redact them</source>
        <translation>Suelta imágenes para ocultar sus secretos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="25"/>
        <source>Your original files stay untouched.</source>
        <translation>Tus archivos originales no se modifican.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="63"/>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="112"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="70"/>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="72"/>
        <source>Copy Original</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="79"/>
        <source>Black Out Again</source>
        <translation>Volver a ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="84"/>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="89"/>
        <source>Apply Default Style</source>
        <translation>Aplicar estilo predeterminado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="96"/>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="99"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="123"/>
        <source>Black Out All in %1 Screenshots</source>
        <translation>Ocultar todo en %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="130"/>
        <source>Restore Originals in %1 Screenshots</source>
        <translation>Restaurar originales en %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="139"/>
        <source>Apply Default Style to %1 Screenshots</source>
        <translation>Aplicar estilo predeterminado a %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="145"/>
        <source>Delete %1 Screenshots</source>
        <translation>Eliminar %1 capturas</translation>
    </message>
</context>
<context>
    <name>EntryInspector</name>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="197"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="216"/>
        <source>Black out</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy As Shown</source>
        <translation>Copiar como se ve</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy Redacted</source>
        <translation>Copiar oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="344"/>
        <source>Copy the image with every secret blacked out</source>
        <translation>Copiar la imagen con todos los secretos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="346"/>
        <source>Copy the image exactly as shown, with the secrets you left visible</source>
        <translation>Copiar la imagen tal como se ve, con los secretos que dejaste visibles</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="350"/>
        <source>Nothing is blacked out. Use Black Out All first.</source>
        <translation>No hay nada oculto. Usa primero Ocultar todo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="388"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="391"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Ver más grande y comparar con el original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="396"/>
        <source>Copy Original</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="397"/>
        <source>Copy the untouched original, secrets included</source>
        <translation>Copiar el original intacto, secretos incluidos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="399"/>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="401"/>
        <source>Show the screenshot file in its folder</source>
        <translation>Mostrar el archivo de la captura en su carpeta</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="402"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="405"/>
        <source>Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.</source>
        <translation>Eliminar del Diario (%1). El archivo de la captura no cambia. Deshacer con %2.</translation>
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
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="235"/>
        <source>Hide style options</source>
        <translation>Ocultar opciones de estilo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="236"/>
        <source>Change how this image is redacted</source>
        <translation>Cambiar cómo se oculta esta imagen</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="239"/>
        <source>Use Default</source>
        <translation>Usar predeterminado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="241"/>
        <source>Redact this image with the default style from Settings</source>
        <translation>Ocultar esta imagen con el estilo predeterminado de Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="243"/>
        <source>Save as Default</source>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="245"/>
        <source>Use this style for new catches from now on</source>
        <translation>Usar este estilo para las nuevas capturas a partir de ahora</translation>
    </message>
</context>
<context>
    <name>FileHandling</name>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="8"/>
        <source>Replace with clean copy</source>
        <translation>Reemplazar por la copia limpia</translation>
    </message>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="9"/>
        <source>Save clean copy next to it</source>
        <translation>Guardar la copia limpia al lado</translation>
    </message>
</context>
<context>
    <name>FileManagerFailure</name>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="17"/>
        <source>Nothing could show this in a file manager</source>
        <translation>Ningún gestor de archivos pudo mostrar esto</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="21"/>
        <source>No file manager answered and no program opens folders. It is here:
%1</source>
        <translation>Ningún gestor de archivos respondió y ningún programa abre carpetas. Está aquí:
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="26"/>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
</context>
<context>
    <name>FindingChips</name>
    <message>
        <location filename="../../src/ui/shared/FindingChips.cpp" line="149"/>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
</context>
<context>
    <name>FindingRow</name>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Blacked out. Click to leave it visible.</source>
        <translation>Oculto. Haz clic para dejarlo visible.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Visible. Click to black it out.</source>
        <translation>Visible. Haz clic para ocultarlo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="98"/>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="100"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="101"/>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="136"/>
        <source>Stop watching %1</source>
        <translation>Dejar de vigilar %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="137"/>
        <source>Watch %1</source>
        <translation>Vigilar %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="146"/>
        <source>%1 (made with the first screenshot)</source>
        <translation>%1 (se crea con la primera captura)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="148"/>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrada)</translation>
    </message>
</context>
<context>
    <name>HttpsUpdateFeed</name>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="36"/>
        <source>The update address is not an https address.</source>
        <translation>La dirección de actualización no es una dirección https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="54"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="73"/>
        <source>The update feed is larger than %1 bytes.</source>
        <translation>El canal de actualizaciones ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="60"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="71"/>
        <source>The update address sent the check on to an address that is not https.</source>
        <translation>La dirección de actualización redirigió la comprobación a una dirección que no es https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="75"/>
        <source>The update feed does not describe a release.</source>
        <translation>El canal de actualizaciones no describe ninguna versión.</translation>
    </message>
</context>
<context>
    <name>ImageCodec</name>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="159"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="196"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="206"/>
        <source>The image could not be decoded.</source>
        <translation>No se pudo descodificar la imagen.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="169"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="240"/>
        <source>The image file is damaged or not a supported image.</source>
        <translation>El archivo de imagen está dañado o no es una imagen compatible.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="174"/>
        <source>The image file holds no image.</source>
        <translation>El archivo de imagen no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="180"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="213"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="232"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="237"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="243"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="352"/>
        <source>The image is too large.</source>
        <translation>La imagen es demasiado grande.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="229"/>
        <source>The file is not a supported image.</source>
        <translation>El archivo no es una imagen compatible.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="334"/>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="348"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="355"/>
        <source>The file could not be read: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>InspectorSectionHeader</name>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Collapse %1</source>
        <translation>Contraer %1</translation>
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
        <translation>Contraído</translation>
    </message>
</context>
<context>
    <name>JournalCard</name>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="92"/>
        <source>1 secret</source>
        <translation>1 secreto</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="93"/>
        <source>%1 secrets</source>
        <translation>%1 secretos</translation>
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
        <translation>Importar imágenes...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="139"/>
        <source>Choose images to redact (%1)</source>
        <translation>Elegir imágenes para ocultar secretos (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="143"/>
        <source>Import Folder...</source>
        <translation>Importar carpeta...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="148"/>
        <source>No catches yet</source>
        <translation>Aún no hay capturas retenidas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="155"/>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation>Cuando Kelvane oculta un secreto, el original se guarda aquí durante %1 para que puedas deshacerlo. Las capturas sin secretos nunca se guardan.

Para ocultar secretos en una imagen que ya tienes, suéltala aquí.</translation>
    </message>
</context>
<context>
    <name>JournalEntriesModel</name>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="286"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="288"/>
        <source>Secrets</source>
        <translation>Secretos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="290"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="292"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="294"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="52"/>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="55"/>
        <source>%1 · %2 · +%3 more</source>
        <translation>%1 · %2 · +%3 más</translation>
    </message>
</context>
<context>
    <name>JournalGrid</name>
    <message>
        <location filename="../../src/ui/journal/JournalGrid.cpp" line="58"/>
        <source>Screenshots</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalGridAccessible.cpp" line="88"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="100"/>
        <source>That&apos;s already in the Journal.</source>
        <translation>Eso ya está en el Diario.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="101"/>
        <source>Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.</source>
        <translation>Solo se pueden ocultar imágenes PNG, JPEG, HEIC, TIFF, GIF, BMP y WebP.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="105"/>
        <source>Checking %1...</source>
        <translation>Revisando %1...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="107"/>
        <source>Checking %1 images...</source>
        <translation>Revisando %1 imágenes...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>1 secret</source>
        <translation>1 secreto</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>%1 secrets</source>
        <translation>%1 secretos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>1 image</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>%1 images</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="118"/>
        <source>Blacked out %1 in %2</source>
        <translation>Se ocultaron %1 en %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="120"/>
        <source>1 image had nothing to hide</source>
        <translation>1 imagen no tenía nada que ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="122"/>
        <source>No secrets found in %1</source>
        <translation>No se encontraron secretos en %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="125"/>
        <source>%1 images had nothing to hide</source>
        <translation>%1 imágenes no tenían nada que ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="127"/>
        <source>couldn&apos;t read %1</source>
        <translation>no se pudo leer %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="130"/>
        <source>couldn&apos;t read %1 files: %2</source>
        <translation>no se pudieron leer %1 archivos: %2</translation>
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
        <translation>Elige imágenes o carpetas para ocultar secretos. Los originales no se modificarán.</translation>
    </message>
</context>
<context>
    <name>JournalNoResults</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="163"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Revisa la ortografía o prueba otra búsqueda.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="168"/>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
</context>
<context>
    <name>JournalNoSelection</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="176"/>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="177"/>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation>Selecciona una captura para ver qué se ocultó.</translation>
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
        <translation>7 días</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="19"/>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <location filename="../../src/ui/journal/JournalTable.cpp" line="135"/>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="24"/>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 seleccionadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="26"/>
        <source>%1 of %2 shown</source>
        <translation>%1 de %2 mostradas</translation>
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
        <translation>1 secreto oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="31"/>
        <source>%1 secrets blacked out</source>
        <translation>%1 secretos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="32"/>
        <source>%1 · %2 · originals auto-delete after %3</source>
        <translation>%1 · %2 · los originales se borran tras %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="52"/>
        <source>Select a single screenshot to copy it</source>
        <translation>Selecciona una sola captura para copiarla</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="53"/>
        <source>Select a screenshot to copy it (%1)</source>
        <translation>Selecciona una captura para copiarla (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="57"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Copiar la imagen oculta (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="59"/>
        <source>Copy the original image (%1)</source>
        <translation>Copiar la imagen original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="60"/>
        <source>Copy the image as shown (%1)</source>
        <translation>Copiar la imagen tal como se ve (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="66"/>
        <source>Delete %1 screenshots (%2). You can undo with %3.</source>
        <translation>Eliminar %1 capturas (%2). Puedes deshacerlo con %3.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="69"/>
        <source>Delete (%1). You can undo with %2.</source>
        <translation>Eliminar (%1). Puedes deshacerlo con %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="74"/>
        <source>Hide details (%1)</source>
        <translation>Ocultar detalles (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="75"/>
        <source>Show details (%1)</source>
        <translation>Mostrar detalles (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="80"/>
        <source>Redact images you already have (%1). You can also drop them here.</source>
        <translation>Oculta secretos en imágenes que ya tienes (%1). También puedes soltarlas aquí.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="86"/>
        <source>Removed 1 screenshot whose files were deleted</source>
        <translation>Se quitó 1 captura cuyos archivos se eliminaron</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="87"/>
        <source>Removed %1 screenshots whose files were deleted</source>
        <translation>Se quitaron %1 capturas cuyos archivos se eliminaron</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="112"/>
        <source>Choose a folder whose images to redact (%1)</source>
        <translation>Elegir una carpeta de imágenes para ocultar secretos (%1)</translation>
    </message>
</context>
<context>
    <name>JournalToolbar</name>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="25"/>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="34"/>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="35"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="50"/>
        <source>Show as thumbnails or as a list</source>
        <translation>Mostrar como miniaturas o como lista</translation>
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
        <translation>Filtrar capturas por nombre de archivo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="78"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="84"/>
        <source>Import Images...</source>
        <translation>Importar imágenes...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="87"/>
        <source>Import Folder...</source>
        <translation>Importar carpeta...</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="108"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Ver más grande y comparar con el original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="111"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="114"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="56"/>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="72"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="74"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="76"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="vanished">Vista</translation>
    </message>
    <message>
        <source>Show as thumbnails or as a list</source>
        <translation type="vanished">Mostrar como miniaturas o como lista</translation>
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
        <translation type="vanished">Filtrar capturas por nombre de archivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Importar</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation type="vanished">Importar carpeta...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Copiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Vista previa</translation>
    </message>
    <message>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="vanished">Ver más grande y comparar con el original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="121"/>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="124"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="177"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Import Images...</source>
        <translation type="vanished">Importar imágenes...</translation>
    </message>
    <message>
        <source>Choose images to redact (%1)</source>
        <translation type="vanished">Elegir imágenes para ocultar secretos (%1)</translation>
    </message>
    <message>
        <source>No catches yet</source>
        <translation type="vanished">Aún no hay capturas retenidas</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="vanished">Revisa la ortografía o prueba otra búsqueda.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="vanished">Sin selección</translation>
    </message>
    <message>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation type="vanished">Selecciona una captura para ver qué se ocultó.</translation>
    </message>
    <message>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation type="vanished">Cuando Kelvane oculta un secreto, el original se guarda aquí durante %1 para que puedas deshacerlo. Las capturas sin secretos nunca se guardan.

Para ocultar secretos en una imagen que ya tienes, suéltala aquí.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="vanished">No hay resultados para “%1”</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation type="vanished">Ocultar</translation>
    </message>
    <message>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation type="vanished">Elige imágenes o carpetas para ocultar secretos. Los originales no se modificarán.</translation>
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
        <translation>Copiar la imagen original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="206"/>
        <source>Black Out</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="207"/>
        <source>Cover every secret again</source>
        <translation>Volver a tapar todos los secretos</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="211"/>
        <source>Copy Clean</source>
        <translation>Copiar limpia</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="212"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Copiar la imagen oculta (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="213"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="214"/>
        <source>Put the original back and copy it</source>
        <translation>Restaurar el original y copiarlo</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="113"/>
        <source>Always Black Out Things Like This</source>
        <translation>Ocultar siempre cosas como esta</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="117"/>
        <source>Never Black Out This</source>
        <translation>No ocultar nunca esto</translation>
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
        <translation>Texto de la imagen</translation>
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
        <translation>Comprobando una imagen</translation>
    </message>
</context>
<context>
    <name>MultiSelectionInspector</name>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="71"/>
        <source>Apply Default Style</source>
        <translation>Aplicar estilo predeterminado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="140"/>
        <source>%1 screenshots selected</source>
        <translation>%1 capturas seleccionadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>1 secret found</source>
        <translation>1 secreto encontrado</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>%1 secrets found</source>
        <translation>%1 secretos encontrados</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="146"/>
        <source>Black out every secret in the %1 screenshots that show some. Undo with %2.</source>
        <translation>Oculta todos los secretos de las %1 capturas que aún muestran alguno. Puedes deshacerlo con %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="148"/>
        <source>Show every secret again in the %1 selected screenshots. Undo with %2.</source>
        <translation>Vuelve a mostrar todos los secretos de las %1 capturas seleccionadas. Puedes deshacerlo con %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="150"/>
        <source>Redact all selected screenshots with the default style from Settings. Undo with %1.</source>
        <translation>Oculta los secretos de todas las capturas seleccionadas con el estilo predeterminado de Ajustes. Puedes deshacerlo con %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="153"/>
        <source>Delete %1 Screenshots</source>
        <translation>Eliminar %1 capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="155"/>
        <source>Delete from the Journal (%1). Undo with %2.</source>
        <translation>Eliminar del Diario (%1). Puedes deshacerlo con %2.</translation>
    </message>
</context>
<context>
    <name>NoCatchYet</name>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="23"/>
        <source>Nothing caught yet</source>
        <translation>Aún no se ha detectado nada</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="31"/>
        <source>Take a screenshot with a key in it, or run a quick test to see Kelvane work.</source>
        <translation>Haz una captura con una clave o ejecuta una prueba rápida para ver Kelvane en acción.</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="38"/>
        <source>Run a Test Shot</source>
        <translation>Hacer una captura de prueba</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="42"/>
        <source>Try Kelvane on a fake .env file</source>
        <translation>Prueba Kelvane con un archivo .env falso</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="163"/>
        <source>Part of it could not be recognised%1, so secrets there may still show.</source>
        <translation>Una parte no se pudo reconocer%1, así que allí aún pueden verse secretos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="158"/>
        <source>Its text could not be recognised%1, so it was not checked for secrets.</source>
        <translation>No se pudo reconocer su texto%1, así que no se revisó en busca de secretos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="153"/>
        <source>It could not be read as an image%1, so it was not checked for secrets.</source>
        <translation>No se pudo leer como imagen%1, así que no se revisó en busca de secretos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="147"/>
        <source>The Journal could not keep its original%1, so it was left as it is and may still show secrets.</source>
        <translation>El Diario no pudo guardar el original%1, así que se dejó como estaba y puede seguir mostrando secretos.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="137"/>
        <source>%1 is not protected</source>
        <translation>%1 no está protegido</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="91"/>
        <source>1 secret blacked out</source>
        <translation>1 secreto oculto</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="49"/>
        <source>1 Journal entry could not be read</source>
        <translation>No se pudo leer 1 entrada del Diario</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="50"/>
        <source>%1 Journal entries could not be read</source>
        <translation>No se pudieron leer %1 entradas del Diario</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="51"/>
        <source>They were left out of the Journal and kept unchanged in a file beside its index.</source>
        <translation>Se dejaron fuera del Diario y se guardaron sin cambios en un archivo junto a su índice.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="60"/>
        <source>1 original in the Journal is damaged</source>
        <translation>1 original del Diario está dañado</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="61"/>
        <source>%1 originals in the Journal are damaged</source>
        <translation>%1 originales del Diario están dañados</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="62"/>
        <source>Their entries are kept as they are. Undo and Restore Original may not give those screenshots back.</source>
        <translation>Sus entradas se conservan tal como están. Deshacer y Restaurar original quizá no devuelvan esas capturas de pantalla.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="92"/>
        <source>%1 secrets blacked out</source>
        <translation>%1 secretos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="102"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="103"/>
        <source>%1. Your clipboard now holds the clean copy.</source>
        <translation>%1. El portapapeles ya contiene la copia limpia.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="128"/>
        <source>%1. Clean copy is on your clipboard, ready to paste.</source>
        <translation>%1. La copia limpia está en el portapapeles, lista para pegar.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="132"/>
        <source>%1. The screenshot file is now clean.</source>
        <translation>%1. El archivo de captura ya está limpio.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="111"/>
        <source>%1. The clean file could not be written; the clean copy is on your clipboard.</source>
        <translation>%1. No se pudo escribir el archivo limpio; la copia limpia está en el portapapeles.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="115"/>
        <source>%1. The clean file could not be written; the clean image is in the Journal.</source>
        <translation>%1. No se pudo escribir el archivo limpio; la imagen limpia está en el Diario.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="119"/>
        <source>%1. This image format cannot be written here, so a clean copy was saved beside it.</source>
        <translation>%1. Este formato de imagen no se puede escribir aquí, así que se guardó una copia limpia junto al archivo.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="131"/>
        <source>%1. A clean copy was saved beside it.</source>
        <translation>%1. Se guardó una copia limpia junto al archivo.</translation>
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
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="32"/>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="37"/>
        <source>A new version of Kelvane is ready to install</source>
        <translation>Hay una nueva versión de Kelvane lista para instalar</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="47"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="48"/>
        <source>Journal</source>
        <translation>Diario</translation>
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
        <translation>Hacer una captura de prueba...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="64"/>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="67"/>
        <source>Quit Kelvane</source>
        <translation>Salir de Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="76"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="77"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="78"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="139"/>
        <source>No patterns. This detector will never match.</source>
        <translation>Sin patrones. Este detector nunca coincidirá.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="147"/>
        <source>Add Pattern</source>
        <translation>Añadir patrón</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="148"/>
        <source>Add another pattern for this detector</source>
        <translation>Añade otro patrón a este detector</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="152"/>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="153"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Restaura los patrones integrados de %1</translation>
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
        <translation>Cómo encuentra este patrón el secreto. La expresión regular es para usuarios avanzados.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="71"/>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="77"/>
        <source>Remove this pattern</source>
        <translation>Quita este patrón</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="78"/>
        <source>Remove Pattern</source>
        <translation>Quitar patrón</translation>
    </message>
</context>
<context>
    <name>PeekableImage</name>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="398"/>
        <source>Screenshot preview</source>
        <translation>Vista previa de la captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="399"/>
        <source>Press and hold to see the original</source>
        <translation>Mantén pulsado para ver el original</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Hold to peek</source>
        <translation>Mantén para ver</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="178"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="424"/>
        <source>Redacted</source>
        <translation>Censurado</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="182"/>
        <source>Switch between the redacted image and the original (%1)</source>
        <translation>Cambiar entre la imagen censurada y la original (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom out (%1)</source>
        <translation>Alejar (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="204"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="205"/>
        <source>Zoom to fit (%1)</source>
        <translation>Ajustar a la ventana (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual size (%1)</source>
        <translation>Tamaño real (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom in (%1)</source>
        <translation>Acercar (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="226"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="227"/>
        <source>Copy the selected text, or the whole image when nothing is selected (%1)</source>
        <translation>Copiar el texto seleccionado o, si no hay selección, la imagen entera (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="259"/>
        <source>Original. Every secret is visible.</source>
        <translation>Original. Todos los secretos están visibles.</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="277"/>
        <source>Screenshot deleted</source>
        <translation>Captura eliminada</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="413"/>
        <source>Nothing blacked out</source>
        <translation>Nada oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="414"/>
        <source>%1 of %2 secrets blacked out</source>
        <translation>%1 de %2 secretos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="422"/>
        <source>As Shown</source>
        <translation>Como se muestra</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="436"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="537"/>
        <source>“%1” won&apos;t be blacked out</source>
        <translation>«%1» no se ocultará</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="538"/>
        <source>Things like “%1” will be blacked out</source>
        <translation>Se ocultará lo que se parezca a «%1»</translation>
    </message>
</context>
<context>
    <name>PrivacyFact</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyFact.cpp" line="52"/>
        <source>Guaranteed</source>
        <translation>Garantizado</translation>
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
        <translation>%1 originales</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Only intercepted images are kept, so you can undo. Screenshots with nothing sensitive are never recorded.</source>
        <translation>Solo se guardan las imágenes interceptadas, para que puedas deshacer. Las capturas sin nada sensible nunca se registran.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="83"/>
        <source>Keep originals for</source>
        <translation>Guardar originales durante</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="92"/>
        <source>Stored now</source>
        <translation>Guardados ahora</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="96"/>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="97"/>
        <source>Open the folder where originals are kept on this computer</source>
        <translation>Abrir la carpeta donde se guardan los originales en este ordenador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="105"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="110"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="115"/>
        <source>Open Journal</source>
        <translation>Abrir diario</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="116"/>
        <source>Review intercepted screenshots</source>
        <translation>Revisar capturas interceptadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="123"/>
        <source>Delete All Originals...</source>
        <translation>Eliminar todos los originales...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="124"/>
        <source>Permanently delete every stored original</source>
        <translation>Eliminar para siempre todos los originales guardados</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="138"/>
        <source>Deleting originals...</source>
        <translation>Eliminando originales...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="151"/>
        <source>On this computer only</source>
        <translation>Solo en este ordenador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="158"/>
        <source>Screenshots stay on this computer</source>
        <translation>Las capturas se quedan en este ordenador</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="159"/>
        <source>Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for updates.</source>
        <translation>El reconocimiento de texto se hace en este ordenador con Tesseract. Kelvane solo se conecta para buscar actualizaciones.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="161"/>
        <source>No account, no analytics</source>
        <translation>Sin cuenta ni analíticas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="162"/>
        <source>Kelvane never sends screenshots or usage data anywhere.</source>
        <translation>Kelvane nunca envía capturas ni datos de uso a ningún sitio.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="163"/>
        <source>Unrecoverable redaction</source>
        <translation>Tachado irreversible</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="164"/>
        <source>Every style replaces the secret&apos;s pixels. Blur and Mosaic are drawn from made-up text, never from the secret, so they can&apos;t be reversed.</source>
        <translation>Cada estilo reemplaza los píxeles del secreto. Desenfoque y Mosaico se dibujan a partir de texto inventado, nunca del secreto, así que no se pueden revertir.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="207"/>
        <source>Delete every original in the Journal?</source>
        <translation>¿Eliminar todos los originales del diario?</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="212"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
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
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>ProtectionPane</name>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="89"/>
        <source>Guard</source>
        <translation>Protección</translation>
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
        <translation>Intercepta capturas copiadas al portapapeles e imágenes copiadas de otras apps. Nunca tocan el disco.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>Watched folders</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>New images saved to these folders are checked the moment they appear.</source>
        <translation>Las imágenes nuevas guardadas en estas carpetas se revisan en cuanto aparecen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="106"/>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="108"/>
        <source>Choose more folders to watch for new images</source>
        <translation>Elegir más carpetas donde vigilar imágenes nuevas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="149"/>
        <source>Screenshot folder</source>
        <translation>Carpeta de capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="151"/>
        <source>Follows the folder your desktop&apos;s screenshot tool saves to</source>
        <translation>Sigue la carpeta donde guarda la herramienta de capturas de tu escritorio</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="157"/>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="191"/>
        <source>When a secret is found</source>
        <translation>Cuando se encuentra un secreto</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="197"/>
        <source>Screenshot file</source>
        <translation>Archivo de captura</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="204"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="207"/>
        <source>Put the clean image on the clipboard</source>
        <translation>Poner la imagen limpia en el portapapeles</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="208"/>
        <source>So %1 in Slack, Discord or ChatGPT pastes the safe version.</source>
        <translation>Así %1 en Slack, Discord o ChatGPT pega la versión segura.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="212"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="213"/>
        <source>Show a notification</source>
        <translation>Mostrar una notificación</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="222"/>
        <source>Kelvane can&apos;t show notifications: no notification service is running on this desktop.</source>
        <translation>Kelvane no puede mostrar notificaciones: no hay ningún servicio de notificaciones en este escritorio.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="265"/>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="270"/>
        <source>Light, Dark, or follow the system setting</source>
        <translation>Claro, Oscuro o seguir el ajuste del sistema</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="271"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="279"/>
        <source>Language for Kelvane only. System follows the language of your desktop.</source>
        <translation>Idioma solo para Kelvane. Sistema sigue el idioma de tu escritorio.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="287"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="293"/>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="294"/>
        <source>Quit and reopen Kelvane in the new language</source>
        <translation>Salir y volver a abrir Kelvane en el nuevo idioma</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="302"/>
        <source>Restart Kelvane to use the new language.</source>
        <translation>Reinicia Kelvane para usar el nuevo idioma.</translation>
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
        <translation>Mostrar miniatura flotante</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="357"/>
        <source>While the thumbnail is visible the file isn&apos;t saved yet, and dragging it sends the unscanned original. Off is safer.</source>
        <translation>Mientras se ve la miniatura, el archivo aún no está guardado, y arrastrarla envía el original sin revisar. Desactivada es más seguro.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="364"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="365"/>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="378"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Desactivar la miniatura para que cada captura se guarde y se revise al momento</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="379"/>
        <source>Bring back the screenshot thumbnail. Captures dragged from it won&apos;t be checked.</source>
        <translation>Recuperar la miniatura. Las capturas arrastradas desde ella no se revisarán.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="433"/>
        <source>Choose folders where Kelvane should check new images.</source>
        <translation>Elige carpetas donde Kelvane debe revisar imágenes nuevas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="439"/>
        <source>Watch</source>
        <translation>Vigilar</translation>
    </message>
</context>
<context>
    <name>ProtectionSwitch</name>
    <message>
        <location filename="../../src/ui/panel/ProtectionSwitch.cpp" line="12"/>
        <source>Protection</source>
        <translation>Protección</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="10"/>
        <source>Blur</source>
        <translation>Desenfoque</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="9"/>
        <source>&quot;REDACTED&quot;</source>
        <translation>«CENSURADO»</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="10"/>
        <source>Kind of secret</source>
        <translation>Tipo de secreto</translation>
    </message>
</context>
<context>
    <name>RedactionState</name>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="9"/>
        <source>Redacted</source>
        <translation>Censurado</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="10"/>
        <source>Partly redacted</source>
        <translation>Parcialmente censurado</translation>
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
        <translation>Sólido con etiqueta</translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="84"/>
        <source>the parentheses do not pair up</source>
        <translation>los paréntesis no se emparejan</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="77"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="86"/>
        <source>a [ is not closed</source>
        <translation>falta cerrar un [</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="81"/>
        <source>a ( is not closed</source>
        <translation>un ( no está cerrado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="83"/>
        <source>a ) has no ( before it</source>
        <translation>un ) no tiene un ( antes</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="89"/>
        <source>a \ at the end has nothing to escape</source>
        <translation>una \ al final no tiene nada que escapar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="90"/>
        <source>unknown backslash sequence</source>
        <translation>secuencia de barra invertida desconocida</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="92"/>
        <source>unknown Unicode property</source>
        <translation>propiedad Unicode desconocida</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="95"/>
        <source>a { is not closed</source>
        <translation>una { no está cerrada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="96"/>
        <source>a {min,max} count is malformed</source>
        <translation>un contador {min,max} está mal formado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="98"/>
        <source>in {min,max} the max is below the min</source>
        <translation>en {min,max} el máximo es menor que el mínimo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="100"/>
        <source>a number is too large</source>
        <translation>un número es demasiado grande</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="103"/>
        <source>a back-reference names a group that does not exist</source>
        <translation>una referencia inversa nombra un grupo que no existe</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="105"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="125"/>
        <source>unknown flag in (?...)</source>
        <translation>opción desconocida en (?...)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="107"/>
        <source>a look-behind must have a bounded length</source>
        <translation>una búsqueda hacia atrás debe tener longitud acotada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="109"/>
        <source>a range [x-y] runs backwards</source>
        <translation>un rango [x-y] va al revés</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="111"/>
        <source>a group name is not valid</source>
        <translation>un nombre de grupo no es válido</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="113"/>
        <source>the expression is too large</source>
        <translation>la expresión es demasiado grande</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="115"/>
        <source>a set cannot contain a string</source>
        <translation>un conjunto no puede contener una cadena</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="117"/>
        <source>a feature that is not supported</source>
        <translation>una función no admitida</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="122"/>
        <source>%1 has nothing before it to repeat</source>
        <translation>%1 no tiene nada antes que repetir</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="126"/>
        <source>syntax error</source>
        <translation>error de sintaxis</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="148"/>
        <source>%1, at character %2</source>
        <translation>%1, en el carácter %2</translation>
    </message>
</context>
<context>
    <name>RuleBuilder</name>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="102"/>
        <source>1 capital letter</source>
        <translation>1 letra mayúscula</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="103"/>
        <source>%1 capital letters</source>
        <translation>%1 letras mayúsculas</translation>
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
        <translation>1 cifra</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="113"/>
        <source>%1 digits</source>
        <translation>%1 cifras</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="119"/>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="164"/>
        <source>about %1 letters and digits</source>
        <translation>unas %1 letras y cifras</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="233"/>
        <source>Paste a longer example</source>
        <translation>Pega un ejemplo más largo</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="237"/>
        <source>Use at least 2 characters</source>
        <translation>Usa al menos 2 caracteres</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="241"/>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="314"/>
        <source>This isn&apos;t a valid regular expression</source>
        <translation>No es una expresión regular válida</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="273"/>
        <source>values like this: %1</source>
        <translation>valores de esta forma: %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="274"/>
        <source>, then </source>
        <translation>, luego </translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="279"/>
        <source>“%1”, in any letter case</source>
        <translation>«%1», sin distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="283"/>
        <source>%1 followed by at least %2 letters, digits, _ or -</source>
        <translation>%1 seguido de al menos %2 letras, cifras, _ o -</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="289"/>
        <source>the value written after “%1”</source>
        <translation>el valor escrito tras «%1»</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="293"/>
        <source>whatever your regular expression matches</source>
        <translation>todo lo que coincida con tu expresión regular</translation>
    </message>
</context>
<context>
    <name>RuleCategory</name>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="17"/>
        <source>AI Providers</source>
        <translation>Proveedores de IA</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="18"/>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="19"/>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="21"/>
        <source>Source Control &amp; Packages</source>
        <translation>Control de versiones y paquetes</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="22"/>
        <source>Messaging &amp; Email</source>
        <translation>Mensajería y correo</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="24"/>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="26"/>
        <source>Tokens &amp; Private Keys</source>
        <translation>Tokens y claves privadas</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="27"/>
        <source>Config Files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="28"/>
        <source>Personal Info</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="30"/>
        <source>Custom Rules</source>
        <translation>Reglas personalizadas</translation>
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
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>SecretRule</name>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="50"/>
        <source>Anthropic API key</source>
        <translation>Clave de API de Anthropic</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="52"/>
        <source>OpenRouter key</source>
        <translation>Clave de OpenRouter</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="55"/>
        <source>OpenAI API key</source>
        <translation>Clave de API de OpenAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="59"/>
        <source>Google / Gemini API key</source>
        <translation>Clave de API de Google / Gemini</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="61"/>
        <source>Hugging Face token</source>
        <translation>Token de Hugging Face</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="63"/>
        <source>Groq API key</source>
        <translation>Clave de API de Groq</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="65"/>
        <source>Replicate token</source>
        <translation>Token de Replicate</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="67"/>
        <source>xAI API key</source>
        <translation>Clave de API de xAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="78"/>
        <source>Stripe secret key</source>
        <translation>Clave secreta de Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="84"/>
        <source>Stripe webhook secret</source>
        <translation>Secreto de webhook de Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="96"/>
        <source>AWS access key ID</source>
        <translation>ID de clave de acceso de AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="100"/>
        <source>AWS secret access key</source>
        <translation>Clave de acceso secreta de AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="106"/>
        <source>GCP service account key</source>
        <translation>Clave de cuenta de servicio de GCP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="110"/>
        <source>Azure storage key</source>
        <translation>Clave de almacenamiento de Azure</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="120"/>
        <source>Vercel / Supabase token</source>
        <translation>Token de Vercel / Supabase</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="134"/>
        <source>GitHub token</source>
        <translation>Token de GitHub</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="142"/>
        <source>GitLab token</source>
        <translation>Token de GitLab</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="147"/>
        <source>npm token</source>
        <translation>Token de npm</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="163"/>
        <source>Slack token or webhook</source>
        <translation>Token o webhook de Slack</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="174"/>
        <source>Discord bot token or webhook</source>
        <translation>Token de bot o webhook de Discord</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="182"/>
        <source>Telegram bot token</source>
        <translation>Token de bot de Telegram</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="186"/>
        <source>SendGrid API key</source>
        <translation>Clave de API de SendGrid</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="190"/>
        <source>Twilio API key</source>
        <translation>Clave de API de Twilio</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="200"/>
        <source>Database credentials</source>
        <translation>Credenciales de base de datos</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="218"/>
        <source>Private key block</source>
        <translation>Bloque de clave privada</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="226"/>
        <source>JSON Web Token</source>
        <translation>JSON Web Token</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="230"/>
        <source>Bearer or API key header</source>
        <translation>Cabecera Bearer o de clave de API</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="235"/>
        <source>2FA setup URI</source>
        <translation>URI de configuración de 2FA</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="247"/>
        <source>Secret in .env or config</source>
        <translation>Secreto en .env o configuración</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="261"/>
        <source>Labelled password</source>
        <translation>Contraseña etiquetada</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="275"/>
        <source>Credit card number</source>
        <translation>Número de tarjeta de crédito</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="279"/>
        <source>US Social Security number</source>
        <translation>Número de la Seguridad Social de EE. UU.</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="282"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="286"/>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="291"/>
        <source>Email address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="296"/>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
</context>
<context>
    <name>SelectAllButton</name>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Deselect All</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Show every secret (restores the original)</source>
        <translation>Mostrar todos los secretos (restaura el original)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Black out every secret</source>
        <translation>Ocultar todos los secretos</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="61"/>
        <source>Kelvane Settings</source>
        <translation>Ajustes de Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="70"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="235"/>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="237"/>
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="239"/>
        <source>Redaction Style</source>
        <translation>Estilo de tachado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="241"/>
        <source>Custom Rules</source>
        <translation>Reglas propias</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="243"/>
        <source>Journal &amp; Privacy</source>
        <translation>Diario y privacidad</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="245"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>SetupChecklist</name>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="35"/>
        <source>Screenshot folder</source>
        <translation>Carpeta de capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Check again whether Kelvane can read new screenshots in this folder</source>
        <translation>Volver a comprobar si Kelvane puede leer las capturas nuevas de esta carpeta</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="38"/>
        <source>Copied screenshots</source>
        <translation>Capturas copiadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Check images copied to the clipboard before you paste them</source>
        <translation>Revisar las imágenes copiadas al portapapeles antes de pegarlas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="41"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="42"/>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="53"/>
        <source>Turn off floating thumbnail</source>
        <translation>Desactivar la miniatura flotante</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="54"/>
        <source>Dragging the thumbnail sends the file before it can be checked.</source>
        <translation>Arrastrar la miniatura envía el archivo antes de que se pueda revisar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Desactivar la miniatura para que cada captura se guarde y se revise al momento</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="69"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="230"/>
        <source>A quick heads-up with Undo when something is blacked out.</source>
        <translation>Un aviso rápido con Deshacer cuando se oculta algo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="72"/>
        <source>Stay protected after a restart.</source>
        <translation>Sigue protegido tras reiniciar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Start Kelvane automatically when you log in</source>
        <translation>Iniciar Kelvane automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turning Off...</source>
        <translation>Desactivando...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="219"/>
        <source>Images you copy are checked before you paste them.</source>
        <translation>Las imágenes que copias se revisan antes de pegarlas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="220"/>
        <source>This session doesn&apos;t let apps watch the clipboard, so copied images can&apos;t be checked.</source>
        <translation>Esta sesión no deja que las apps vigilen el portapapeles, así que las imágenes copiadas no se pueden revisar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="231"/>
        <source>No notification service is running on this desktop.</source>
        <translation>No hay ningún servicio de notificaciones en este escritorio.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="94"/>
        <source>Welcome to Kelvane</source>
        <translation>Te damos la bienvenida a Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="139"/>
        <source>Keep secrets out of your screenshots</source>
        <translation>Mantén los secretos fuera de tus capturas</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="147"/>
        <source>Keep taking screenshots the way you always do. Kelvane checks each one on this computer and blacks out keys before you paste.</source>
        <translation>Sigue haciendo capturas como siempre. Kelvane revisa cada una en este ordenador y oculta las claves antes de que pegues.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="162"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="165"/>
        <source>Close setup. Kelvane keeps running in the tray.</source>
        <translation>Cerrar la configuración. Kelvane sigue funcionando en la bandeja.</translation>
    </message>
</context>
<context>
    <name>ShieldEngine</name>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="673"/>
        <source>Clipboard image</source>
        <translation>Imagen del portapapeles</translation>
    </message>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="1392"/>
        <source>Test shot</source>
        <translation>Captura de prueba</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="32"/>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="37"/>
        <source>Black Out All</source>
        <translation>Ocultar todo</translation>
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
        <translation>Cambiar estilo</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="58"/>
        <source>Delete Screenshot</source>
        <translation>Eliminar captura</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="59"/>
        <source>Delete %1 Screenshots</source>
        <translation>Eliminar %1 capturas</translation>
    </message>
</context>
<context>
    <name>StatusHeader</name>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="86"/>
        <source>Checking a new image...</source>
        <translation>Revisando una imagen nueva...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="89"/>
        <source>Screenshots aren&apos;t checked</source>
        <translation>Las capturas no se revisan</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="91"/>
        <source>All capture paths guarded</source>
        <translation>Todas las vías de captura protegidas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="96"/>
        <source>1 capture path open</source>
        <translation>1 vía de captura abierta</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="97"/>
        <source>%1 capture paths open</source>
        <translation>%1 vías de captura abiertas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Resume protection</source>
        <translation>Reanudar la protección</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Pause protection</source>
        <translation>Pausar la protección</translation>
    </message>
</context>
<context>
    <name>StatusRow</name>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>1 secret blacked out</source>
        <translation>1 secreto oculto</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>All %1 secrets blacked out</source>
        <translation>Los %1 secretos ocultos</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="101"/>
        <source>%1 of %2 left visible</source>
        <translation>%1 de %2 visibles</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="105"/>
        <source>Showing the original</source>
        <translation>Se muestra el original</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="112"/>
        <source>Safe to share. The file matches this preview.</source>
        <translation>Listo para compartir. El archivo coincide con esta vista previa.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="114"/>
        <source>The file shows exactly what you see here.</source>
        <translation>El archivo muestra exactamente lo que ves aquí.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="118"/>
        <source>The file and copied image contain every secret.</source>
        <translation>El archivo y la imagen copiada contienen todos los secretos.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="168"/>
        <source>Black Out All</source>
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="170"/>
        <source>Cover every secret again and update the screenshot file</source>
        <translation>Volver a tapar todos los secretos y actualizar el archivo de la captura</translation>
    </message>
</context>
<context>
    <name>StyleControls</name>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="120"/>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <source>From square to fully rounded</source>
        <translation>De cuadrado a totalmente redondeado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="131"/>
        <source>Padding</source>
        <translation>Margen</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <source>How far the cover reaches beyond each secret</source>
        <translation>Cuánto sobresale la cobertura de cada secreto</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="142"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="146"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="143"/>
        <source>Text printed on each cover, e.g. which kind of secret was there</source>
        <translation>Texto impreso en cada cobertura, p. ej. qué tipo de secreto había</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="160"/>
        <source>An opaque box in the color you pick</source>
        <translation>Un recuadro opaco del color que elijas</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="162"/>
        <source>Filled with the surrounding background, as if the text was never there</source>
        <translation>Relleno con el fondo circundante, como si el texto nunca hubiera estado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="164"/>
        <source>Looks blurred, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Parece desenfocado, pero se dibuja a partir de texto inventado, así que no se puede recuperar nada</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="166"/>
        <source>Looks pixelated, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Parece pixelado, pero se dibuja a partir de texto inventado, así que no se puede recuperar nada</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="174"/>
        <source>Box color</source>
        <translation>Color del recuadro</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="175"/>
        <source>%1 uses the colors around each secret</source>
        <translation>%1 usa los colores alrededor de cada secreto</translation>
    </message>
</context>
<context>
    <name>StylePane</name>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Default style</source>
        <translation>Estilo predeterminado</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Used for new catches. Screenshots already in the Journal keep the style they were redacted with; change those from the Journal.</source>
        <translation>Se usa en las nuevas capturas. Las del Diario conservan el estilo con el que se ocultaron; cámbialo desde el Diario.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="121"/>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="124"/>
        <source>Go back to near-black boxes with slightly rounded corners</source>
        <translation>Volver a recuadros casi negros con esquinas ligeramente redondeadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="161"/>
        <source>Every style removes the secret first</source>
        <translation>Todos los estilos eliminan primero el secreto</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="162"/>
        <source>Blur and Mosaic only imitate the look. They&apos;re drawn from made-up text over the erased area, so nothing can be recovered from them.</source>
        <translation>Desenfoque y Mosaico solo imitan el aspecto. Se dibujan a partir de texto inventado sobre la zona borrada, así que no se puede recuperar nada.</translation>
    </message>
</context>
<context>
    <name>StylePreview</name>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="78"/>
        <source>Preview of the redaction style</source>
        <translation>Vista previa del estilo de ocultación</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Fit the preview</source>
        <translation>Ajustar la vista previa</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="103"/>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="104"/>
        <source>Zoom in. You can also pinch or %1-scroll, and drag to move around.</source>
        <translation>Acercar. También puedes pellizcar o desplazar con %1, y arrastrar para moverte.</translation>
    </message>
</context>
<context>
    <name>TesseractRecognizer</name>
    <message>
        <source>A column of the image could not be recognised</source>
        <translation type="vanished">No se pudo reconocer una columna de la imagen</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="282"/>
        <source>The text recognizer could not start: its English language data is missing.</source>
        <translation>No se pudo iniciar el reconocimiento de texto: faltan los datos del idioma inglés.</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="714"/>
        <source>The image has no pixels to read.</source>
        <translation>La imagen no tiene píxeles que leer.</translation>
    </message>
</context>
<context>
    <name>TestShotStage</name>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="45"/>
        <source>Try it on a fake .env file</source>
        <translation>Pruébalo con un archivo .env falso</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="89"/>
        <source>Run the real detector on this fake terminal. Nothing leaves your computer.</source>
        <translation>Ejecuta el detector real en este terminal falso. Nada sale de tu ordenador.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="261"/>
        <source>Reading the text on-device...</source>
        <translation>Leyendo el texto en el dispositivo...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="266"/>
        <source>1 secret blacked out in %1 ms. This is exactly what your clipboard gets.</source>
        <translation>1 secreto ocultado en %1 ms. Esto es exactamente lo que recibe tu portapapeles.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="268"/>
        <source>%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.</source>
        <translation>%1 secretos ocultados en %2 ms. Esto es exactamente lo que recibe tu portapapeles.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="271"/>
        <source>These keys are made up. Nothing leaves your computer.</source>
        <translation>Estas claves son inventadas. Nada sale de tu ordenador.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Run Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Take Test Shot</source>
        <translation>Hacer captura de prueba</translation>
    </message>
</context>
<context>
    <name>TesterResult</name>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="79"/>
        <source>Nothing would be blacked out</source>
        <translation>No se ocultaría nada</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="87"/>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="202"/>
        <source>%1 matches nothing until its patterns are fixed or reset.</source>
        <translation>%1 no coincide con nada hasta que se corrijan o restablezcan sus patrones.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="204"/>
        <source>%1 matches nothing until it is fixed.</source>
        <translation>%1 no coincide con nada hasta que se corrija.</translation>
    </message>
</context>
<context>
    <name>ThirdPartyLicences</name>
    <message>
        <location filename="../../src/ui/settings/ThirdPartyLicences.cpp" line="192"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="67"/>
        <source>Show Kelvane</source>
        <translation>Mostrar Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="74"/>
        <source>Quit Kelvane</source>
        <translation>Salir de Kelvane</translation>
    </message>
</context>
<context>
    <name>UpdatePrompts</name>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="25"/>
        <source>A new version of Kelvane is available</source>
        <translation>Hay una nueva versión de Kelvane disponible</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="26"/>
        <source>Kelvane %1 is available. You have %2.</source>
        <translation>Kelvane %1 está disponible. Tienes la %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="30"/>
        <source>Install it the way you installed Kelvane.</source>
        <translation>Instálala de la misma forma en que instalaste Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="31"/>
        <source>Get it from its page, or the way you installed Kelvane.</source>
        <translation>Descárgala desde su página o de la misma forma en que instalaste Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="36"/>
        <source>Open Release Page</source>
        <translation>Abrir página de la versión</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="51"/>
        <source>The release page could not be opened</source>
        <translation>No se pudo abrir la página de la versión</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="53"/>
        <source>Nothing on this computer could open %1.</source>
        <translation>Nada en este ordenador pudo abrir %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="70"/>
        <source>Kelvane is up to date</source>
        <translation>Kelvane está actualizado</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="72"/>
        <source>Kelvane %1 is the newest version.</source>
        <translation>Kelvane %1 es la versión más reciente.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="75"/>
        <source>Kelvane can&apos;t check for updates</source>
        <translation>Kelvane no puede buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="77"/>
        <source>No update source is set, so there is nothing to check against. New versions come the way you installed Kelvane; an update source can be set as &quot;%1&quot; in Kelvane&apos;s settings file.</source>
        <translation>No hay ninguna fuente de actualizaciones, así que no hay nada que comprobar. Las nuevas versiones llegan por donde instalaste Kelvane; puedes indicar una fuente como «%1» en el archivo de ajustes de Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="83"/>
        <source>Kelvane couldn&apos;t check for updates</source>
        <translation>Kelvane no pudo buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="84"/>
        <source>The update source could not be read.</source>
        <translation>No se pudo leer la fuente de actualizaciones.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="85"/>
        <source>Try again later.</source>
        <translation>Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="98"/>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
</context>
<context>
    <name>WeekBars</name>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="33"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="96"/>
        <source>%1: nothing checked</source>
        <translation>%1: nada revisado</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>1 secret</source>
        <translation>1 secreto</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>%1 secrets</source>
        <translation>%1 secretos</translation>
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
        <translation>1 imagen revisada</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>%1 images checked</source>
        <translation>%1 imágenes revisadas</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="102"/>
        <source>%1: %2 blacked out in %3, %4</source>
        <translation>%1: %2 ocultados en %3, %4</translation>
    </message>
</context>
</TS>
