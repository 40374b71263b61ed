<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Che khóa và bí mật trong ảnh chụp màn hình trước khi bạn dán.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="159"/>
        <source>Made by %1</source>
        <translation>Tạo bởi %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="167"/>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="168"/>
        <source>Open %1 in your browser</source>
        <translation>Mở %1 trong trình duyệt</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="171"/>
        <source>Send Feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="172"/>
        <source>Write to %1 in your mail app</source>
        <translation>Viết cho %1 trong ứng dụng thư</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="184"/>
        <source>Check for Updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="185"/>
        <source>See if a newer version of Kelvane is available</source>
        <translation>Xem có phiên bản Kelvane mới hơn không</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="192"/>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="194"/>
        <source>At most once a day, when Kelvane starts or one of its windows opens. Never in the background.</source>
        <translation>Tối đa một lần mỗi ngày, khi Kelvane khởi động hoặc mở một cửa sổ. Không bao giờ chạy ngầm.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="213"/>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="220"/>
        <source>Licences</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="222"/>
        <source>The libraries Kelvane uses, each with its licence as your distribution ships it</source>
        <translation>Các thư viện Kelvane sử dụng, mỗi thư viện kèm giấy phép do bản phân phối của bạn cung cấp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Licence</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="224"/>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>The licence of a library Kelvane uses, as your distribution ships it</source>
        <translation type="vanished">Giấy phép của một thư viện Kelvane dùng, như bản phân phối của bạn cung cấp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="250"/>
        <source>Licence text</source>
        <translation>Nội dung giấy phép</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="287"/>
        <source>The licence of %1 is not installed: %2 is missing.</source>
        <translation>Giấy phép của %1 chưa được cài: thiếu %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="309"/>
        <source>Version %1 (%2)</source>
        <translation>Phiên bản %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="330"/>
        <source>No update source is set, so there is nothing to check against.</source>
        <translation>Chưa đặt nguồn cập nhật nên không có gì để kiểm tra.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/AboutPane.cpp" line="333"/>
        <source>Last checked %1</source>
        <translation>Kiểm tra lần cuối: %1</translation>
    </message>
</context>
<context>
    <name>ActivitySummary</name>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="34"/>
        <source>Last 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secret hidden</source>
        <translation>bí mật đã che</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="60"/>
        <source>secrets hidden</source>
        <translation>bí mật đã che</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshot</source>
        <translation>ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="65"/>
        <source>screenshots</source>
        <translation>ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/ActivitySummary.cpp" line="71"/>
        <source>%1 secrets blacked out in %2 screenshots this month. %3 images checked in total.</source>
        <translation>Tháng này đã che %1 bí mật trong %2 ảnh chụp màn hình. Tổng cộng đã kiểm tra %3 ảnh.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="8"/>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="9"/>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <location filename="../../src/stores/AppAppearance.cpp" line="10"/>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <location filename="../../src/stores/AppLanguage.cpp" line="59"/>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
</context>
<context>
    <name>AppMenuCommands</name>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="12"/>
        <source>Check for Updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/AppMenuCommands.cpp" line="15"/>
        <source>Settings...</source>
        <translation>Cài đặt...</translation>
    </message>
</context>
<context>
    <name>BulkRedactionButton</name>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Black Out All</source>
        <translation>Che tất cả</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/BulkRedactionButton.cpp" line="36"/>
        <source>Restore All Originals</source>
        <translation>Khôi phục tất cả bản gốc</translation>
    </message>
</context>
<context>
    <name>CaptureSource</name>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="8"/>
        <source>Screenshot file</source>
        <translation>Tệp ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="9"/>
        <source>Clipboard</source>
        <translation>Bảng tạm</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="10"/>
        <source>Test shot</source>
        <translation>Ảnh thử</translation>
    </message>
    <message>
        <location filename="../../src/stores/CaptureSource.cpp" line="11"/>
        <source>Imported</source>
        <translation>Đã nhập</translation>
    </message>
</context>
<context>
    <name>ChecklistStatusSymbol</name>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Done</source>
        <translation>Đã xong</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/ChecklistItem.cpp" line="41"/>
        <source>Not done yet</source>
        <translation>Chưa xong</translation>
    </message>
</context>
<context>
    <name>CoverRenderer</name>
    <message>
        <location filename="../../src/detection/covers/CoverRenderer.cpp" line="160"/>
        <source>REDACTED</source>
        <translation>ĐÃ CHE</translation>
    </message>
</context>
<context>
    <name>CoverageList</name>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="18"/>
        <source>Screenshot files</source>
        <translation>Tệp ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="20"/>
        <source>Copied screenshots</source>
        <translation>Ảnh chụp đã sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="39"/>
        <source>%1 + 1 more folder</source>
        <translation>%1 + 1 thư mục khác</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="40"/>
        <source>%1 + %2 more folders</source>
        <translation>%1 + %2 thư mục khác</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>Images you copy</source>
        <translation>Ảnh bạn sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageList.cpp" line="54"/>
        <source>This session can&apos;t watch the clipboard</source>
        <translation>Phiên này không thể theo dõi bảng tạm</translation>
    </message>
</context>
<context>
    <name>CoverageRow</name>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="112"/>
        <source>Protected</source>
        <translation>Được bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="114"/>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/CoverageRow.cpp" line="118"/>
        <source>Needs attention</source>
        <translation>Cần chú ý</translation>
    </message>
</context>
<context>
    <name>CustomRule</name>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="27"/>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="40"/>
        <source>Custom rule</source>
        <translation>Quy tắc tùy chỉnh</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="30"/>
        <source>Like %1</source>
        <translation>Giống %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="36"/>
        <source>%1 value</source>
        <translation>Giá trị %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="46"/>
        <source>Never blacks out %1</source>
        <translation>Không bao giờ che %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRule.cpp" line="47"/>
        <source>Blacks out %1</source>
        <translation>Che %1</translation>
    </message>
</context>
<context>
    <name>CustomRuleKind</name>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="16"/>
        <source>Looks like this</source>
        <translation>Giống mẫu này</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="17"/>
        <source>Paste an example, e.g. CUS-004213</source>
        <translation>Dán một ví dụ, vd: CUS-004213</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="18"/>
        <source>Exact text</source>
        <translation>Văn bản chính xác</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="19"/>
        <source>Text to hide, e.g. Project Falcon</source>
        <translation>Văn bản cần ẩn, vd: Dự án Falcon</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="20"/>
        <source>Starts with</source>
        <translation>Bắt đầu bằng</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="21"/>
        <source>The fixed beginning, e.g. cus_</source>
        <translation>Phần đầu cố định, vd: cus_</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="22"/>
        <source>After a label</source>
        <translation>Sau một nhãn</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="23"/>
        <source>The label, e.g. Employee ID</source>
        <translation>Nhãn, vd: Mã nhân viên</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="24"/>
        <source>Regular expression</source>
        <translation>Biểu thức chính quy</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/CustomRuleKind.cpp" line="25"/>
        <source>e.g. CUS-\d{6}</source>
        <translation>vd: CUS-\d{6}</translation>
    </message>
</context>
<context>
    <name>CustomRuleRow</name>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="162"/>
        <source>Enabled</source>
        <translation>Đang bật</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="163"/>
        <source>Name (optional)</source>
        <translation>Tên (không bắt buộc)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="164"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="165"/>
        <source>How this rule finds what to hide. Regular expression is for advanced users.</source>
        <translation>Cách quy tắc này tìm nội dung cần che. Biểu thức chính quy dành cho người dùng nâng cao.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="166"/>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="167"/>
        <source>Phone numbers have spaces, which “Starts with” doesn&apos;t cross. Turn on the [Phone number detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”.</source>
        <translation>Số điện thoại có dấu cách, mà “Bắt đầu bằng” không vượt qua được. Hãy bật [bộ phát hiện Phone number](kelvane://detector/pii.phone) thay vào đó, hoặc dán cả số với “Giống mẫu này”.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="170"/>
        <source>Show the Phone number detector in Detectors</source>
        <translation>Hiển thị bộ phát hiện Phone number trong Bộ phát hiện</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="175"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="176"/>
        <source>Delete this rule</source>
        <translation>Xóa quy tắc này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="179"/>
        <source>Move Up</source>
        <translation>Di chuyển lên</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="180"/>
        <source>Move Down</source>
        <translation>Di chuyển xuống</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is on</source>
        <translation>Quy tắc đang bật</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="293"/>
        <source>Rule is off</source>
        <translation>Quy tắc đang tắt</translation>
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
        <translation>%1. Quy tắc này không khớp với gì cho đến khi được sửa.</translation>
    </message>
</context>
<context>
    <name>CustomRulesPane</name>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Also black out</source>
        <translation>Che thêm</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="54"/>
        <source>Never black out</source>
        <translation>Không bao giờ che</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="57"/>
        <source>Hide your own things too: customer numbers, internal hostnames, a project&apos;s code name. Paste an example and Kelvane finds values like it.</source>
        <translation>Che cả những thứ của riêng bạn: mã khách hàng, tên máy chủ nội bộ, mật danh dự án. Dán một ví dụ và Kelvane sẽ tìm các giá trị tương tự.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="59"/>
        <source>Let safe things through, like your public support email, test keys used in docs, or internal IP addresses in demos.</source>
        <translation>Cho qua những thứ an toàn, như email hỗ trợ công khai, khóa thử nghiệm trong tài liệu hoặc địa chỉ IP nội bộ trong bản demo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="62"/>
        <source>Tip: in a screenshot&apos;s Preview, select text, then right-click it and choose “Always Black Out Things Like This”.</source>
        <translation>Mẹo: trong phần xem trước của ảnh chụp màn hình, chọn văn bản, nhấp chuột phải vào đó và chọn “Luôn che những thứ như thế này”.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="65"/>
        <source>These win over every detector, so keep them specific: “%1 sk_” would let live Stripe keys through too.</source>
        <translation>Các quy tắc này được ưu tiên hơn mọi bộ phát hiện, nên hãy đặt thật cụ thể: “%1 sk_” cũng sẽ cho lọt cả khóa Stripe thật.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="68"/>
        <source>Add something of your own to black out</source>
        <translation>Thêm thứ của riêng bạn cần che</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="69"/>
        <source>Add something that&apos;s always safe to show</source>
        <translation>Thêm thứ luôn an toàn để hiển thị</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/CustomRulesPane.cpp" line="82"/>
        <source>Add Rule</source>
        <translation>Thêm quy tắc</translation>
    </message>
</context>
<context>
    <name>DetectorRow</name>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="83"/>
        <source>Edited</source>
        <translation>Đã sửa</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="85"/>
        <source>Patterns differ from the defaults</source>
        <translation>Mẫu khác với mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="103"/>
        <source>Matches nothing until its patterns are fixed or reset.</source>
        <translation>Không khớp với gì cho đến khi các mẫu được sửa hoặc đặt lại.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="110"/>
        <source>Reset to Default</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="111"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Khôi phục các mẫu có sẵn cho %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is on</source>
        <translation>Bộ phát hiện đang bật</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="179"/>
        <source>Detector is off</source>
        <translation>Bộ phát hiện đang tắt</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Hide patterns for %1</source>
        <translation>Ẩn mẫu của %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="217"/>
        <source>Show patterns for %1</source>
        <translation>Hiện mẫu của %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Hide patterns</source>
        <translation>Ẩn mẫu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorRow.cpp" line="221"/>
        <source>Show and edit patterns</source>
        <translation>Hiện và sửa mẫu</translation>
    </message>
</context>
<context>
    <name>DetectorsPane</name>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="153"/>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="226"/>
        <source>Try it</source>
        <translation>Thử ngay</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="235"/>
        <source>Paste a line to test, e.g. an .env entry</source>
        <translation>Dán một dòng để thử, vd. một mục .env</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="236"/>
        <source>Test</source>
        <translation>Thử</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="252"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="263"/>
        <source>Show and edit patterns</source>
        <translation>Hiện và sửa mẫu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="255"/>
        <source>Regular expressions behind each detector, for advanced users.</source>
        <translation>Biểu thức chính quy của từng bộ phát hiện, cho người dùng nâng cao.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="268"/>
        <source>Reveal the regular expressions each detector uses, and edit them</source>
        <translation>Hiện biểu thức chính quy của từng bộ phát hiện và sửa chúng</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="275"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="381"/>
        <source>A detector matches when any of its patterns does. Use (?&lt;secret&gt;...) to black out only part of a match, and (?i) to ignore case.</source>
        <translation>Bộ phát hiện khớp khi bất kỳ mẫu nào của nó khớp. Dùng (?&lt;secret&gt;...) để chỉ che một phần kết quả, và (?i) để bỏ qua chữ hoa/thường.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="278"/>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="383"/>
        <source>Switch off anything you don&apos;t want hidden. To hide something of your own, use Custom Rules.</source>
        <translation>Tắt những gì bạn không muốn che. Để che nội dung riêng, hãy dùng quy tắc tùy chỉnh.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="327"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Kiểm tra chính tả hoặc thử tìm kiếm khác.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="340"/>
        <source>%1 of %2 on</source>
        <translation>%1 trên %2 đang bật</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="341"/>
        <source>%1 of %2 on, %n matching nothing</source>
        <translation>
            <numerusform>Bật %1 trên %2, %n không khớp với gì</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/DetectorsPane.cpp" line="467"/>
        <source>No Results for “%1”</source>
        <translation>Không có kết quả cho “%1”</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="24"/>
        <source>Drop images to redact them</source>
        <translation>Thả ảnh vào đây để che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/DropOverlay.cpp" line="25"/>
        <source>Your original files stay untouched.</source>
        <translation>Bản gốc của bạn không bị thay đổi.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="63"/>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="112"/>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="70"/>
        <source>Copy Image</source>
        <translation>Sao chép ảnh</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="72"/>
        <source>Copy Original</source>
        <translation>Sao chép bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="79"/>
        <source>Black Out Again</source>
        <translation>Che lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="84"/>
        <source>Restore Original</source>
        <translation>Khôi phục bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="89"/>
        <source>Apply Default Style</source>
        <translation>Áp dụng kiểu mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="96"/>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="99"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="123"/>
        <source>Black Out All in %1 Screenshots</source>
        <translation>Che tất cả trong %1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="130"/>
        <source>Restore Originals in %1 Screenshots</source>
        <translation>Khôi phục bản gốc của %1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="139"/>
        <source>Apply Default Style to %1 Screenshots</source>
        <translation>Áp dụng kiểu mặc định cho %1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryActions.cpp" line="145"/>
        <source>Delete %1 Screenshots</source>
        <translation>Xóa %1 ảnh chụp</translation>
    </message>
</context>
<context>
    <name>EntryInspector</name>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="197"/>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="216"/>
        <source>Black out</source>
        <translation>Che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy As Shown</source>
        <translation>Sao chép như đang hiện</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="337"/>
        <source>Copy Redacted</source>
        <translation>Sao chép bản đã che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="344"/>
        <source>Copy the image with every secret blacked out</source>
        <translation>Sao chép ảnh với mọi bí mật đã được che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="346"/>
        <source>Copy the image exactly as shown, with the secrets you left visible</source>
        <translation>Sao chép ảnh đúng như đang hiện, kèm các bí mật bạn để lộ</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="350"/>
        <source>Nothing is blacked out. Use Black Out All first.</source>
        <translation>Chưa che gì cả. Hãy dùng Che tất cả trước.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="388"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="391"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Xem lớn hơn và so sánh với bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="396"/>
        <source>Copy Original</source>
        <translation>Sao chép bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="397"/>
        <source>Copy the untouched original, secrets included</source>
        <translation>Sao chép bản gốc nguyên vẹn, gồm cả bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="399"/>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="401"/>
        <source>Show the screenshot file in its folder</source>
        <translation>Hiện tệp ảnh chụp màn hình trong thư mục của nó</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="402"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryInspector.cpp" line="405"/>
        <source>Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.</source>
        <translation>Xóa khỏi nhật ký (%1). Tệp ảnh chụp màn hình vẫn giữ nguyên. Hoàn tác bằng %2.</translation>
    </message>
</context>
<context>
    <name>EntryStyleSection</name>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="65"/>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="228"/>
        <source>%1 (default)</source>
        <translation>%1 (mặc định)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="235"/>
        <source>Hide style options</source>
        <translation>Ẩn tùy chọn kiểu</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="236"/>
        <source>Change how this image is redacted</source>
        <translation>Đổi cách che ảnh này</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="239"/>
        <source>Use Default</source>
        <translation>Dùng mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="241"/>
        <source>Redact this image with the default style from Settings</source>
        <translation>Che ảnh này bằng kiểu mặc định trong Cài đặt</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="243"/>
        <source>Save as Default</source>
        <translation>Lưu làm mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/EntryStyleSection.cpp" line="245"/>
        <source>Use this style for new catches from now on</source>
        <translation>Dùng kiểu này cho các lần bắt mới từ nay</translation>
    </message>
</context>
<context>
    <name>FileHandling</name>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="8"/>
        <source>Replace with clean copy</source>
        <translation>Thay bằng bản sạch</translation>
    </message>
    <message>
        <location filename="../../src/stores/FileHandling.cpp" line="9"/>
        <source>Save clean copy next to it</source>
        <translation>Lưu bản sạch bên cạnh</translation>
    </message>
</context>
<context>
    <name>FileManagerFailure</name>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="17"/>
        <source>Nothing could show this in a file manager</source>
        <translation>Không trình quản lý tệp nào hiển thị được mục này</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="21"/>
        <source>No file manager answered and no program opens folders. It is here:
%1</source>
        <translation>Không trình quản lý tệp nào trả lời và không chương trình nào mở thư mục. Nó nằm ở:
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/FileManagerFailure.cpp" line="26"/>
        <source>Copy Path</source>
        <translation>Sao chép đường dẫn</translation>
    </message>
</context>
<context>
    <name>FindingChips</name>
    <message>
        <location filename="../../src/ui/shared/FindingChips.cpp" line="149"/>
        <source>+%1 more</source>
        <translation>+%1 mục khác</translation>
    </message>
</context>
<context>
    <name>FindingRow</name>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Blacked out. Click to leave it visible.</source>
        <translation>Đã che. Bấm để để lộ.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="93"/>
        <source>Visible. Click to black it out.</source>
        <translation>Đang lộ. Bấm để che.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/FindingRow.cpp" line="98"/>
        <source>Visible</source>
        <translation>Đang lộ</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="100"/>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="101"/>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="136"/>
        <source>Stop watching %1</source>
        <translation>Ngừng theo dõi %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="137"/>
        <source>Watch %1</source>
        <translation>Theo dõi %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="146"/>
        <source>%1 (made with the first screenshot)</source>
        <translation>%1 (được tạo khi chụp màn hình lần đầu)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/FolderRow.cpp" line="148"/>
        <source>%1 (not found)</source>
        <translation>%1 (không tìm thấy)</translation>
    </message>
</context>
<context>
    <name>HttpsUpdateFeed</name>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="36"/>
        <source>The update address is not an https address.</source>
        <translation>Địa chỉ cập nhật không phải là địa chỉ https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="54"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="73"/>
        <source>The update feed is larger than %1 bytes.</source>
        <translation>Nguồn cập nhật lớn hơn %1 byte.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="60"/>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="71"/>
        <source>The update address sent the check on to an address that is not https.</source>
        <translation>Địa chỉ cập nhật đã chuyển việc kiểm tra sang một địa chỉ không phải https.</translation>
    </message>
    <message>
        <location filename="../../src/platform/HttpsUpdateFeed.cpp" line="75"/>
        <source>The update feed does not describe a release.</source>
        <translation>Nguồn cập nhật không mô tả phiên bản nào.</translation>
    </message>
</context>
<context>
    <name>ImageCodec</name>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="159"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="196"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="206"/>
        <source>The image could not be decoded.</source>
        <translation>Không thể giải mã ảnh.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="169"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="240"/>
        <source>The image file is damaged or not a supported image.</source>
        <translation>Tệp ảnh bị hỏng hoặc không phải ảnh được hỗ trợ.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="174"/>
        <source>The image file holds no image.</source>
        <translation>Tệp ảnh không chứa ảnh nào.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="180"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="213"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="232"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="237"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="243"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="352"/>
        <source>The image is too large.</source>
        <translation>Ảnh quá lớn.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="229"/>
        <source>The file is not a supported image.</source>
        <translation>Tệp không phải ảnh được hỗ trợ.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="334"/>
        <source>The file is empty.</source>
        <translation>Tệp trống.</translation>
    </message>
    <message>
        <location filename="../../src/detection/ImageCodec.cpp" line="348"/>
        <location filename="../../src/detection/ImageCodec.cpp" line="355"/>
        <source>The file could not be read: %1</source>
        <translation>Không thể đọc tệp: %1</translation>
    </message>
</context>
<context>
    <name>InspectorSectionHeader</name>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Collapse %1</source>
        <translation>Thu gọn %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="216"/>
        <source>Expand %1</source>
        <translation>Mở rộng %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Expanded</source>
        <translation>Đã mở rộng</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/InspectorSectionHeader.cpp" line="218"/>
        <source>Collapsed</source>
        <translation>Đã thu gọn</translation>
    </message>
</context>
<context>
    <name>JournalCard</name>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="92"/>
        <source>1 secret</source>
        <translation>1 thông tin bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalCard.cpp" line="93"/>
        <source>%1 secrets</source>
        <translation>%1 thông tin bí mật</translation>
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
        <translation>Nhập ảnh...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="139"/>
        <source>Choose images to redact (%1)</source>
        <translation>Chọn ảnh để che (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="143"/>
        <source>Import Folder...</source>
        <translation>Nhập thư mục...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="148"/>
        <source>No catches yet</source>
        <translation>Chưa chặn được gì</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="155"/>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation>Khi Kelvane che một bí mật, bản gốc được giữ ở đây trong %1 để bạn có thể hoàn tác. Ảnh chụp không có bí mật không bao giờ được lưu.

Để che một ảnh bạn đã có, hãy thả nó vào đây.</translation>
    </message>
</context>
<context>
    <name>JournalEntriesModel</name>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="286"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="288"/>
        <source>Secrets</source>
        <translation>Bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="290"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="292"/>
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEntriesModel.cpp" line="294"/>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="52"/>
        <source>Nothing found</source>
        <translation>Không tìm thấy gì</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalEntry.cpp" line="55"/>
        <source>%1 · %2 · +%3 more</source>
        <translation>%1 · %2 · +%3 mục khác</translation>
    </message>
</context>
<context>
    <name>JournalGrid</name>
    <message>
        <location filename="../../src/ui/journal/JournalGrid.cpp" line="58"/>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalGridAccessible.cpp" line="88"/>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="100"/>
        <source>That&apos;s already in the Journal.</source>
        <translation>Ảnh này đã có trong Nhật ký.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="101"/>
        <source>Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.</source>
        <translation>Chỉ có thể che ảnh PNG, JPEG, HEIC, TIFF, GIF, BMP và WebP.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="105"/>
        <source>Checking %1...</source>
        <translation>Đang kiểm tra %1...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="107"/>
        <source>Checking %1 images...</source>
        <translation>Đang kiểm tra %1 ảnh...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>1 secret</source>
        <translation>1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="115"/>
        <source>%1 secrets</source>
        <translation>%1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>1 image</source>
        <translation>1 ảnh</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="117"/>
        <source>%1 images</source>
        <translation>%1 ảnh</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="118"/>
        <source>Blacked out %1 in %2</source>
        <translation>Đã che %1 trong %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="120"/>
        <source>1 image had nothing to hide</source>
        <translation>1 ảnh không có gì cần che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="122"/>
        <source>No secrets found in %1</source>
        <translation>Không tìm thấy bí mật trong %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="125"/>
        <source>%1 images had nothing to hide</source>
        <translation>%1 ảnh không có gì cần che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="127"/>
        <source>couldn&apos;t read %1</source>
        <translation>không đọc được %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImport.cpp" line="130"/>
        <source>couldn&apos;t read %1 files: %2</source>
        <translation>không đọc được %1 tệp: %2</translation>
    </message>
</context>
<context>
    <name>JournalImportPanel</name>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="18"/>
        <source>Redact</source>
        <translation>Che</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalImportPanel.cpp" line="19"/>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation>Chọn ảnh hoặc thư mục để che. Bản gốc sẽ không bị thay đổi.</translation>
    </message>
</context>
<context>
    <name>JournalNoResults</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="163"/>
        <source>Check the spelling or try a new search.</source>
        <translation>Kiểm tra chính tả hoặc thử tìm kiếm khác.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="168"/>
        <source>No Results for “%1”</source>
        <translation>Không có kết quả cho “%1”</translation>
    </message>
</context>
<context>
    <name>JournalNoSelection</name>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="176"/>
        <source>No Selection</source>
        <translation>Chưa chọn</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalEmptyStates.cpp" line="177"/>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation>Chọn một ảnh chụp để xem những gì đã bị che.</translation>
    </message>
</context>
<context>
    <name>JournalRetention</name>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="16"/>
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="17"/>
        <source>24 hours</source>
        <translation>24 giờ</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="18"/>
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message>
        <location filename="../../src/stores/JournalRetention.cpp" line="19"/>
        <source>30 days</source>
        <translation>30 ngày</translation>
    </message>
</context>
<context>
    <name>JournalTable</name>
    <message>
        <location filename="../../src/ui/journal/JournalTable.cpp" line="135"/>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="24"/>
        <source>%1 of %2 selected</source>
        <translation>Đã chọn %1/%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="26"/>
        <source>%1 of %2 shown</source>
        <translation>Đang hiện %1/%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>1 screenshot</source>
        <translation>1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="28"/>
        <source>%1 screenshots</source>
        <translation>%1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="30"/>
        <source>1 secret blacked out</source>
        <translation>Đã che 1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="31"/>
        <source>%1 secrets blacked out</source>
        <translation>Đã che %1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="32"/>
        <source>%1 · %2 · originals auto-delete after %3</source>
        <translation>%1 · %2 · bản gốc tự xóa sau %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="52"/>
        <source>Select a single screenshot to copy it</source>
        <translation>Chọn một ảnh chụp để sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="53"/>
        <source>Select a screenshot to copy it (%1)</source>
        <translation>Chọn một ảnh chụp để sao chép (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="57"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Sao chép ảnh đã che (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="59"/>
        <source>Copy the original image (%1)</source>
        <translation>Sao chép bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="60"/>
        <source>Copy the image as shown (%1)</source>
        <translation>Sao chép ảnh như đang hiện (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="66"/>
        <source>Delete %1 screenshots (%2). You can undo with %3.</source>
        <translation>Xóa %1 ảnh chụp (%2). Có thể hoàn tác bằng %3.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="69"/>
        <source>Delete (%1). You can undo with %2.</source>
        <translation>Xóa (%1). Có thể hoàn tác bằng %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="74"/>
        <source>Hide details (%1)</source>
        <translation>Ẩn chi tiết (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="75"/>
        <source>Show details (%1)</source>
        <translation>Hiện chi tiết (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="80"/>
        <source>Redact images you already have (%1). You can also drop them here.</source>
        <translation>Che ảnh bạn đã có (%1). Bạn cũng có thể thả chúng vào đây.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="86"/>
        <source>Removed 1 screenshot whose files were deleted</source>
        <translation>Đã gỡ 1 ảnh chụp có tệp đã bị xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="87"/>
        <source>Removed %1 screenshots whose files were deleted</source>
        <translation>Đã gỡ %1 ảnh chụp có tệp đã bị xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalTexts.cpp" line="112"/>
        <source>Choose a folder whose images to redact (%1)</source>
        <translation>Chọn thư mục ảnh để che (%1)</translation>
    </message>
</context>
<context>
    <name>JournalToolbar</name>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="25"/>
        <source>Journal</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="34"/>
        <source>View</source>
        <translation>Chế độ xem</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="35"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="50"/>
        <source>Show as thumbnails or as a list</source>
        <translation>Hiện dạng hình thu nhỏ hoặc danh sách</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="42"/>
        <source>Thumbnails</source>
        <translation>Hình thu nhỏ</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="43"/>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="61"/>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="63"/>
        <source>Filter screenshots by file name</source>
        <translation>Lọc ảnh chụp theo tên tệp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="78"/>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="84"/>
        <source>Import Images...</source>
        <translation>Nhập ảnh...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="87"/>
        <source>Import Folder...</source>
        <translation>Nhập thư mục...</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="97"/>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="101"/>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="106"/>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="108"/>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation>Xem lớn hơn và so sánh với bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="111"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalToolbar.cpp" line="114"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="56"/>
        <source>Journal</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="72"/>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="74"/>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="76"/>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="vanished">Chế độ xem</translation>
    </message>
    <message>
        <source>Show as thumbnails or as a list</source>
        <translation type="vanished">Hiện dạng hình thu nhỏ hoặc danh sách</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="vanished">Hình thu nhỏ</translation>
    </message>
    <message>
        <source>List</source>
        <translation type="vanished">Danh sách</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">Tìm kiếm</translation>
    </message>
    <message>
        <source>Filter screenshots by file name</source>
        <translation type="vanished">Lọc ảnh chụp theo tên tệp</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Nhập</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation type="vanished">Nhập thư mục...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Sao chép</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Xem trước</translation>
    </message>
    <message>
        <source>Preview larger, and compare with the original (%1)</source>
        <translation type="vanished">Xem lớn hơn và so sánh với bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="121"/>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="124"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/JournalWindow.cpp" line="177"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Import Images...</source>
        <translation type="vanished">Nhập ảnh...</translation>
    </message>
    <message>
        <source>Choose images to redact (%1)</source>
        <translation type="vanished">Chọn ảnh để che (%1)</translation>
    </message>
    <message>
        <source>No catches yet</source>
        <translation type="vanished">Chưa chặn được gì</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="vanished">Kiểm tra chính tả hoặc thử tìm kiếm khác.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="vanished">Chưa chọn</translation>
    </message>
    <message>
        <source>Select a screenshot to see what was blacked out.</source>
        <translation type="vanished">Chọn một ảnh chụp để xem những gì đã bị che.</translation>
    </message>
    <message>
        <source>When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean screenshots are never stored.

To redact an image you already have, drop it here.</source>
        <translation type="vanished">Khi Kelvane che một bí mật, bản gốc được giữ ở đây trong %1 để bạn có thể hoàn tác. Ảnh chụp không có bí mật không bao giờ được lưu.

Để che một ảnh bạn đã có, hãy thả nó vào đây.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="vanished">Không có kết quả cho “%1”</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation type="vanished">Che</translation>
    </message>
    <message>
        <source>Choose images or folders to redact. The originals won&apos;t be changed.</source>
        <translation type="vanished">Chọn ảnh hoặc thư mục để che. Bản gốc sẽ không bị thay đổi.</translation>
    </message>
</context>
<context>
    <name>LatestCatch</name>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="72"/>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="74"/>
        <source>Last catch</source>
        <translation>Lần bắt gần nhất</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="204"/>
        <source>Copy Original</source>
        <translation>Sao chép bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="205"/>
        <source>Copy the original image (%1)</source>
        <translation>Sao chép bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="206"/>
        <source>Black Out</source>
        <translation>Che lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="207"/>
        <source>Cover every secret again</source>
        <translation>Che lại mọi bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="211"/>
        <source>Copy Clean</source>
        <translation>Sao chép bản sạch</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="212"/>
        <source>Copy the blacked-out image (%1)</source>
        <translation>Sao chép ảnh đã che (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="213"/>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/LatestCatch.cpp" line="214"/>
        <source>Put the original back and copy it</source>
        <translation>Khôi phục bản gốc và sao chép</translation>
    </message>
</context>
<context>
    <name>LiveText</name>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="113"/>
        <source>Always Black Out Things Like This</source>
        <translation>Luôn che những thứ như thế này</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="117"/>
        <source>Never Black Out This</source>
        <translation>Không bao giờ che mục này</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/LiveText.cpp" line="122"/>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <location filename="../../src/ui/preview/LiveTextOverlay.cpp" line="145"/>
        <source>Text in the image</source>
        <translation>Văn bản trong ảnh</translation>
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
        <translation>Đang kiểm tra ảnh</translation>
    </message>
</context>
<context>
    <name>MultiSelectionInspector</name>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="71"/>
        <source>Apply Default Style</source>
        <translation>Áp dụng kiểu mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="140"/>
        <source>%1 screenshots selected</source>
        <translation>Đã chọn %1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>1 secret found</source>
        <translation>Tìm thấy 1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="141"/>
        <source>%1 secrets found</source>
        <translation>Tìm thấy %1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="146"/>
        <source>Black out every secret in the %1 screenshots that show some. Undo with %2.</source>
        <translation>Che mọi bí mật trong %1 ảnh chụp còn hiện bí mật. Có thể hoàn tác bằng %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="148"/>
        <source>Show every secret again in the %1 selected screenshots. Undo with %2.</source>
        <translation>Hiện lại mọi bí mật trong %1 ảnh chụp đã chọn. Có thể hoàn tác bằng %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="150"/>
        <source>Redact all selected screenshots with the default style from Settings. Undo with %1.</source>
        <translation>Che tất cả ảnh chụp đã chọn bằng kiểu mặc định trong Cài đặt. Có thể hoàn tác bằng %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="153"/>
        <source>Delete %1 Screenshots</source>
        <translation>Xóa %1 ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/MultiSelectionInspector.cpp" line="155"/>
        <source>Delete from the Journal (%1). Undo with %2.</source>
        <translation>Xóa khỏi Nhật ký (%1). Có thể hoàn tác bằng %2.</translation>
    </message>
</context>
<context>
    <name>NoCatchYet</name>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="23"/>
        <source>Nothing caught yet</source>
        <translation>Chưa bắt được gì</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="31"/>
        <source>Take a screenshot with a key in it, or run a quick test to see Kelvane work.</source>
        <translation>Chụp màn hình có chứa một khóa, hoặc chạy thử nhanh để xem Kelvane hoạt động.</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="38"/>
        <source>Run a Test Shot</source>
        <translation>Chạy ảnh thử</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/NoCatchYet.cpp" line="42"/>
        <source>Try Kelvane on a fake .env file</source>
        <translation>Thử Kelvane với một tệp .env giả</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="163"/>
        <source>Part of it could not be recognised%1, so secrets there may still show.</source>
        <translation>Không thể nhận dạng một phần của nó%1, nên bí mật ở đó có thể vẫn hiện.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="158"/>
        <source>Its text could not be recognised%1, so it was not checked for secrets.</source>
        <translation>Không thể nhận dạng văn bản của nó%1, nên chưa kiểm tra bí mật.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="153"/>
        <source>It could not be read as an image%1, so it was not checked for secrets.</source>
        <translation>Không thể đọc nó như một ảnh%1, nên chưa kiểm tra bí mật.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="147"/>
        <source>The Journal could not keep its original%1, so it was left as it is and may still show secrets.</source>
        <translation>Nhật ký không thể giữ bản gốc%1, nên ảnh được giữ nguyên và có thể vẫn hiện bí mật.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="137"/>
        <source>%1 is not protected</source>
        <translation>%1 chưa được bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="91"/>
        <source>1 secret blacked out</source>
        <translation>Đã che 1 thông tin bí mật</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="49"/>
        <source>1 Journal entry could not be read</source>
        <translation>Không đọc được 1 mục Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="50"/>
        <source>%1 Journal entries could not be read</source>
        <translation>Không đọc được %1 mục Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="51"/>
        <source>They were left out of the Journal and kept unchanged in a file beside its index.</source>
        <translation>Chúng đã được loại khỏi Nhật ký và giữ nguyên trong một tệp cạnh chỉ mục của nó.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="60"/>
        <source>1 original in the Journal is damaged</source>
        <translation>1 bản gốc trong Nhật ký bị hỏng</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="61"/>
        <source>%1 originals in the Journal are damaged</source>
        <translation>%1 bản gốc trong Nhật ký bị hỏng</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="62"/>
        <source>Their entries are kept as they are. Undo and Restore Original may not give those screenshots back.</source>
        <translation>Các mục của chúng được giữ nguyên. Hoàn tác và Khôi phục bản gốc có thể không trả lại những ảnh chụp màn hình đó.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="92"/>
        <source>%1 secrets blacked out</source>
        <translation>Đã che %1 thông tin bí mật</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="102"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="103"/>
        <source>%1. Your clipboard now holds the clean copy.</source>
        <translation>%1. Bảng tạm giờ chứa bản sạch.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="128"/>
        <source>%1. Clean copy is on your clipboard, ready to paste.</source>
        <translation>%1. Bản sạch đã có trong bảng tạm, sẵn sàng để dán.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="132"/>
        <source>%1. The screenshot file is now clean.</source>
        <translation>%1. Tệp ảnh chụp màn hình giờ đã sạch.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="111"/>
        <source>%1. The clean file could not be written; the clean copy is on your clipboard.</source>
        <translation>%1. Không thể ghi tệp sạch; bản sạch có trong bảng tạm.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="115"/>
        <source>%1. The clean file could not be written; the clean image is in the Journal.</source>
        <translation>%1. Không thể ghi tệp sạch; ảnh sạch nằm trong Nhật ký.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="119"/>
        <source>%1. This image format cannot be written here, so a clean copy was saved beside it.</source>
        <translation>%1. Không thể ghi định dạng ảnh này ở đây, nên một bản sạch đã được lưu bên cạnh tệp.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="131"/>
        <source>%1. A clean copy was saved beside it.</source>
        <translation>%1. Một bản sạch đã được lưu bên cạnh tệp.</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="187"/>
        <location filename="../../src/engine/Notifier.cpp" line="191"/>
        <source>Review</source>
        <translation>Xem lại</translation>
    </message>
    <message>
        <location filename="../../src/engine/Notifier.cpp" line="189"/>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="32"/>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="37"/>
        <source>A new version of Kelvane is ready to install</source>
        <translation>Phiên bản Kelvane mới đã sẵn sàng để cài đặt</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="47"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="48"/>
        <source>Journal</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="52"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="53"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="58"/>
        <source>Run a Test Shot...</source>
        <translation>Chạy ảnh thử...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="64"/>
        <source>Check for Updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="67"/>
        <source>Quit Kelvane</source>
        <translation>Thoát Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="76"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="77"/>
        <location filename="../../src/ui/panel/PanelFooter.cpp" line="78"/>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="139"/>
        <source>No patterns. This detector will never match.</source>
        <translation>Không có mẫu. Bộ phát hiện này sẽ không bao giờ khớp.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="147"/>
        <source>Add Pattern</source>
        <translation>Thêm mẫu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="148"/>
        <source>Add another pattern for this detector</source>
        <translation>Thêm một mẫu khác cho bộ phát hiện này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="152"/>
        <source>Reset to Default</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="153"/>
        <source>Restore the built-in patterns for %1</source>
        <translation>Khôi phục mẫu có sẵn cho %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="187"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="198"/>
        <source>Blacks out %1</source>
        <translation>Che %1</translation>
    </message>
</context>
<context>
    <name>PatternEditor::RowView</name>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="67"/>
        <source>How this pattern finds the secret. Regular expression is for advanced users.</source>
        <translation>Cách mẫu này tìm bí mật. Biểu thức chính quy dành cho người dùng nâng cao.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="71"/>
        <source>Pattern</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="77"/>
        <source>Remove this pattern</source>
        <translation>Xóa mẫu này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PatternEditor.cpp" line="78"/>
        <source>Remove Pattern</source>
        <translation>Xóa mẫu</translation>
    </message>
</context>
<context>
    <name>PeekableImage</name>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="398"/>
        <source>Screenshot preview</source>
        <translation>Xem trước ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="399"/>
        <source>Press and hold to see the original</source>
        <translation>Nhấn giữ để xem bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/PeekableImage.cpp" line="508"/>
        <source>Hold to peek</source>
        <translation>Giữ để xem</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="178"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="424"/>
        <source>Redacted</source>
        <translation>Đã che</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="179"/>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="409"/>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="181"/>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="182"/>
        <source>Switch between the redacted image and the original (%1)</source>
        <translation>Chuyển giữa ảnh đã che và bản gốc (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="202"/>
        <source>Zoom out (%1)</source>
        <translation>Thu nhỏ (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="204"/>
        <source>Zoom to Fit</source>
        <translation>Vừa cửa sổ</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="205"/>
        <source>Zoom to fit (%1)</source>
        <translation>Vừa cửa sổ (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual Size</source>
        <translation>Kích thước thật</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="206"/>
        <source>Actual size (%1)</source>
        <translation>Kích thước thật (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="208"/>
        <source>Zoom in (%1)</source>
        <translation>Phóng to (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="226"/>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="227"/>
        <source>Copy the selected text, or the whole image when nothing is selected (%1)</source>
        <translation>Sao chép văn bản đã chọn, hoặc cả ảnh khi không chọn gì (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="259"/>
        <source>Original. Every secret is visible.</source>
        <translation>Bản gốc. Mọi bí mật đều hiện rõ.</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="277"/>
        <source>Screenshot deleted</source>
        <translation>Ảnh chụp màn hình đã bị xóa</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="413"/>
        <source>Nothing blacked out</source>
        <translation>Không có gì bị che</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="414"/>
        <source>%1 of %2 secrets blacked out</source>
        <translation>Đã che %1 trên %2 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="422"/>
        <source>As Shown</source>
        <translation>Như đang hiện</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="436"/>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="537"/>
        <source>“%1” won&apos;t be blacked out</source>
        <translation>“%1” sẽ không bị che</translation>
    </message>
    <message>
        <location filename="../../src/ui/preview/PreviewWindow.cpp" line="538"/>
        <source>Things like “%1” will be blacked out</source>
        <translation>Những thứ như “%1” sẽ bị che</translation>
    </message>
</context>
<context>
    <name>PrivacyFact</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyFact.cpp" line="52"/>
        <source>Guaranteed</source>
        <translation>Đảm bảo</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="68"/>
        <source>1 original</source>
        <translation>1 bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="69"/>
        <source>%1 originals</source>
        <translation>%1 bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Journal</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="76"/>
        <source>Only intercepted images are kept, so you can undo. Screenshots with nothing sensitive are never recorded.</source>
        <translation>Chỉ giữ ảnh bị chặn để bạn có thể hoàn tác. Ảnh chụp không có gì nhạy cảm không bao giờ được lưu.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="83"/>
        <source>Keep originals for</source>
        <translation>Giữ bản gốc trong</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="92"/>
        <source>Stored now</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="96"/>
        <source>Show in File Manager</source>
        <translation>Hiện trong trình quản lý tệp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="97"/>
        <source>Open the folder where originals are kept on this computer</source>
        <translation>Mở thư mục lưu bản gốc trên máy tính này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="105"/>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="110"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="115"/>
        <source>Open Journal</source>
        <translation>Mở nhật ký</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="116"/>
        <source>Review intercepted screenshots</source>
        <translation>Xem lại ảnh chụp bị chặn</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="123"/>
        <source>Delete All Originals...</source>
        <translation>Xóa mọi bản gốc...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="124"/>
        <source>Permanently delete every stored original</source>
        <translation>Xóa vĩnh viễn mọi bản gốc đã lưu</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="138"/>
        <source>Deleting originals...</source>
        <translation>Đang xóa bản gốc...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="151"/>
        <source>On this computer only</source>
        <translation>Chỉ trên máy tính này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="158"/>
        <source>Screenshots stay on this computer</source>
        <translation>Ảnh chụp ở lại trên máy tính này</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="159"/>
        <source>Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for updates.</source>
        <translation>Nhận dạng chữ chạy trên máy tính này bằng Tesseract. Kelvane chỉ lên mạng để kiểm tra cập nhật.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="161"/>
        <source>No account, no analytics</source>
        <translation>Không tài khoản, không phân tích</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="162"/>
        <source>Kelvane never sends screenshots or usage data anywhere.</source>
        <translation>Kelvane không bao giờ gửi ảnh chụp hay dữ liệu sử dụng đi đâu cả.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="163"/>
        <source>Unrecoverable redaction</source>
        <translation>Che không thể khôi phục</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="164"/>
        <source>Every style replaces the secret&apos;s pixels. Blur and Mosaic are drawn from made-up text, never from the secret, so they can&apos;t be reversed.</source>
        <translation>Mọi kiểu che đều thay thế điểm ảnh của bí mật. Làm mờ và Khảm được vẽ từ chữ giả, không bao giờ từ bí mật, nên không thể đảo ngược.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="207"/>
        <source>Delete every original in the Journal?</source>
        <translation>Xóa mọi bản gốc trong nhật ký?</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/PrivacyPane.cpp" line="212"/>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
</context>
<context>
    <name>ProtectionLevel</name>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="9"/>
        <source>Protected</source>
        <translation>Được bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="10"/>
        <source>Partly protected</source>
        <translation>Được bảo vệ một phần</translation>
    </message>
    <message>
        <location filename="../../src/engine/ProtectionLevel.cpp" line="11"/>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
</context>
<context>
    <name>ProtectionPane</name>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="89"/>
        <source>Guard</source>
        <translation>Bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="90"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="94"/>
        <source>Copied screenshots</source>
        <translation>Ảnh chụp đã sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="92"/>
        <source>Catches screenshots copied to the clipboard and images copied from other apps. They never touch the disk.</source>
        <translation>Bắt ảnh chụp được sao chép vào bảng tạm và ảnh sao chép từ ứng dụng khác. Chúng không bao giờ được ghi ra đĩa.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>Watched folders</source>
        <translation>Thư mục được theo dõi</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="104"/>
        <source>New images saved to these folders are checked the moment they appear.</source>
        <translation>Ảnh mới lưu vào các thư mục này được kiểm tra ngay khi xuất hiện.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="106"/>
        <source>Add Folder...</source>
        <translation>Thêm thư mục...</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="108"/>
        <source>Choose more folders to watch for new images</source>
        <translation>Chọn thêm thư mục để theo dõi ảnh mới</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="149"/>
        <source>Screenshot folder</source>
        <translation>Thư mục ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="151"/>
        <source>Follows the folder your desktop&apos;s screenshot tool saves to</source>
        <translation>Theo thư mục mà công cụ chụp màn hình của máy bạn lưu vào</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="157"/>
        <source>Downloads</source>
        <translation>Tải về</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="191"/>
        <source>When a secret is found</source>
        <translation>Khi tìm thấy bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="197"/>
        <source>Screenshot file</source>
        <translation>Tệp ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="204"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="207"/>
        <source>Put the clean image on the clipboard</source>
        <translation>Đặt ảnh sạch vào bảng tạm</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="208"/>
        <source>So %1 in Slack, Discord or ChatGPT pastes the safe version.</source>
        <translation>Để %1 trong Slack, Discord hay ChatGPT dán bản an toàn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="212"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="213"/>
        <source>Show a notification</source>
        <translation>Hiện thông báo</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="222"/>
        <source>Kelvane can&apos;t show notifications: no notification service is running on this desktop.</source>
        <translation>Kelvane không thể hiện thông báo: không có dịch vụ thông báo nào chạy trên máy này.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="265"/>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="270"/>
        <source>Light, Dark, or follow the system setting</source>
        <translation>Sáng, Tối hoặc theo cài đặt hệ thống</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="271"/>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="279"/>
        <source>Language for Kelvane only. System follows the language of your desktop.</source>
        <translation>Ngôn ngữ chỉ cho Kelvane. Hệ thống theo ngôn ngữ của máy bạn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="287"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="293"/>
        <source>Restart Now</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="294"/>
        <source>Quit and reopen Kelvane in the new language</source>
        <translation>Thoát và mở lại Kelvane bằng ngôn ngữ mới</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="302"/>
        <source>Restart Kelvane to use the new language.</source>
        <translation>Khởi động lại Kelvane để dùng ngôn ngữ mới.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="352"/>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="354"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="356"/>
        <source>Show floating thumbnail</source>
        <translation>Hiện ảnh thu nhỏ nổi</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="357"/>
        <source>While the thumbnail is visible the file isn&apos;t saved yet, and dragging it sends the unscanned original. Off is safer.</source>
        <translation>Khi ảnh thu nhỏ còn hiện, tệp chưa được lưu, và kéo nó sẽ gửi bản gốc chưa quét. Tắt thì an toàn hơn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="364"/>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="365"/>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="378"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Tắt ảnh thu nhỏ để mọi ảnh chụp được lưu và kiểm tra ngay</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="379"/>
        <source>Bring back the screenshot thumbnail. Captures dragged from it won&apos;t be checked.</source>
        <translation>Bật lại ảnh thu nhỏ của ảnh chụp màn hình. Ảnh kéo từ đó sẽ không được kiểm tra.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="433"/>
        <source>Choose folders where Kelvane should check new images.</source>
        <translation>Chọn thư mục mà Kelvane nên kiểm tra ảnh mới.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/ProtectionPane.cpp" line="439"/>
        <source>Watch</source>
        <translation>Theo dõi</translation>
    </message>
</context>
<context>
    <name>ProtectionSwitch</name>
    <message>
        <location filename="../../src/ui/panel/ProtectionSwitch.cpp" line="12"/>
        <source>Protection</source>
        <translation>Bảo vệ</translation>
    </message>
</context>
<context>
    <name>RedactionKind</name>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="8"/>
        <source>Solid</source>
        <translation>Tô kín</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="9"/>
        <source>Erase</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="10"/>
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionKind.cpp" line="11"/>
        <source>Mosaic</source>
        <translation>Khảm</translation>
    </message>
</context>
<context>
    <name>RedactionLabel</name>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="8"/>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="9"/>
        <source>&quot;REDACTED&quot;</source>
        <translation>“ĐÃ CHE”</translation>
    </message>
    <message>
        <location filename="../../src/detection/covers/RedactionLabel.cpp" line="10"/>
        <source>Kind of secret</source>
        <translation>Loại bí mật</translation>
    </message>
</context>
<context>
    <name>RedactionState</name>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="9"/>
        <source>Redacted</source>
        <translation>Đã che</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="10"/>
        <source>Partly redacted</source>
        <translation>Đã che một phần</translation>
    </message>
    <message>
        <location filename="../../src/stores/RedactionState.cpp" line="11"/>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
</context>
<context>
    <name>RedactionStyle</name>
    <message>
        <location filename="../../src/detection/covers/RedactionStyle.cpp" line="16"/>
        <source>Solid with label</source>
        <translation>Tô kín kèm nhãn</translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="84"/>
        <source>the parentheses do not pair up</source>
        <translation>dấu ngoặc đơn không khớp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="77"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="86"/>
        <source>a [ is not closed</source>
        <translation>một dấu [ chưa được đóng</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="81"/>
        <source>a ( is not closed</source>
        <translation>dấu ( chưa được đóng</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="83"/>
        <source>a ) has no ( before it</source>
        <translation>dấu ) không có ( trước nó</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="89"/>
        <source>a \ at the end has nothing to escape</source>
        <translation>dấu \ ở cuối không có gì để thoát</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="90"/>
        <source>unknown backslash sequence</source>
        <translation>chuỗi gạch chéo ngược không xác định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="92"/>
        <source>unknown Unicode property</source>
        <translation>thuộc tính Unicode không xác định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="95"/>
        <source>a { is not closed</source>
        <translation>dấu { chưa được đóng</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="96"/>
        <source>a {min,max} count is malformed</source>
        <translation>số lượng {min,max} sai cú pháp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="98"/>
        <source>in {min,max} the max is below the min</source>
        <translation>trong {min,max} giá trị max nhỏ hơn min</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="100"/>
        <source>a number is too large</source>
        <translation>một số quá lớn</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="103"/>
        <source>a back-reference names a group that does not exist</source>
        <translation>tham chiếu ngược trỏ tới nhóm không tồn tại</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="105"/>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="125"/>
        <source>unknown flag in (?...)</source>
        <translation>cờ không xác định trong (?...)</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="107"/>
        <source>a look-behind must have a bounded length</source>
        <translation>lookbehind phải có độ dài giới hạn</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="109"/>
        <source>a range [x-y] runs backwards</source>
        <translation>khoảng [x-y] bị ngược</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="111"/>
        <source>a group name is not valid</source>
        <translation>tên nhóm không hợp lệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="113"/>
        <source>the expression is too large</source>
        <translation>biểu thức quá lớn</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="115"/>
        <source>a set cannot contain a string</source>
        <translation>tập hợp không thể chứa chuỗi</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="117"/>
        <source>a feature that is not supported</source>
        <translation>một tính năng không được hỗ trợ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="122"/>
        <source>%1 has nothing before it to repeat</source>
        <translation>%1 không có gì phía trước để lặp lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="126"/>
        <source>syntax error</source>
        <translation>lỗi cú pháp</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/RegexProblem.cpp" line="148"/>
        <source>%1, at character %2</source>
        <translation>%1, tại ký tự %2</translation>
    </message>
</context>
<context>
    <name>RuleBuilder</name>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="102"/>
        <source>1 capital letter</source>
        <translation>1 chữ hoa</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="103"/>
        <source>%1 capital letters</source>
        <translation>%1 chữ hoa</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="107"/>
        <source>1 lowercase letter</source>
        <translation>1 chữ thường</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="108"/>
        <source>%1 lowercase letters</source>
        <translation>%1 chữ thường</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="112"/>
        <source>1 digit</source>
        <translation>1 chữ số</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="113"/>
        <source>%1 digits</source>
        <translation>%1 chữ số</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="119"/>
        <source>a space</source>
        <translation>một dấu cách</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="164"/>
        <source>about %1 letters and digits</source>
        <translation>khoảng %1 chữ cái và chữ số</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="233"/>
        <source>Paste a longer example</source>
        <translation>Hãy dán một ví dụ dài hơn</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="237"/>
        <source>Use at least 2 characters</source>
        <translation>Dùng ít nhất 2 ký tự</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="241"/>
        <location filename="../../src/ui/settings/CustomRuleRow.cpp" line="314"/>
        <source>This isn&apos;t a valid regular expression</source>
        <translation>Đây không phải biểu thức chính quy hợp lệ</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="273"/>
        <source>values like this: %1</source>
        <translation>các giá trị có dạng: %1</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="274"/>
        <source>, then </source>
        <translation>, rồi </translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="279"/>
        <source>“%1”, in any letter case</source>
        <translation>“%1”, không phân biệt chữ hoa chữ thường</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="283"/>
        <source>%1 followed by at least %2 letters, digits, _ or -</source>
        <translation>%1, theo sau là ít nhất %2 chữ cái, chữ số, _ hoặc -</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="289"/>
        <source>the value written after “%1”</source>
        <translation>giá trị được viết sau “%1”</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/RuleBuilder.cpp" line="293"/>
        <source>whatever your regular expression matches</source>
        <translation>mọi nội dung khớp với biểu thức chính quy của bạn</translation>
    </message>
</context>
<context>
    <name>RuleCategory</name>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="17"/>
        <source>AI Providers</source>
        <translation>Nhà cung cấp AI</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="18"/>
        <source>Payments</source>
        <translation>Thanh toán</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="19"/>
        <source>Cloud</source>
        <translation>Đám mây</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="21"/>
        <source>Source Control &amp; Packages</source>
        <translation>Quản lý mã nguồn &amp; gói</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="22"/>
        <source>Messaging &amp; Email</source>
        <translation>Nhắn tin &amp; email</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="24"/>
        <source>Databases</source>
        <translation>Cơ sở dữ liệu</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="26"/>
        <source>Tokens &amp; Private Keys</source>
        <translation>Token &amp; khóa riêng tư</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="27"/>
        <source>Config Files</source>
        <translation>Tệp cấu hình</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="28"/>
        <source>Personal Info</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <location filename="../../src/core/RuleCategory.cpp" line="30"/>
        <source>Custom Rules</source>
        <translation>Quy tắc tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>RuleKindPicker</name>
    <message>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="52"/>
        <location filename="../../src/ui/settings/RuleKindPicker.cpp" line="65"/>
        <source>Kind</source>
        <translation>Loại</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../../src/ui/shared/SearchField.cpp" line="70"/>
        <location filename="../../src/ui/shared/SearchField.cpp" line="71"/>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>SecretRule</name>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="50"/>
        <source>Anthropic API key</source>
        <translation>Khóa API Anthropic</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="52"/>
        <source>OpenRouter key</source>
        <translation>Khóa OpenRouter</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="55"/>
        <source>OpenAI API key</source>
        <translation>Khóa API OpenAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="59"/>
        <source>Google / Gemini API key</source>
        <translation>Khóa API Google / Gemini</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="61"/>
        <source>Hugging Face token</source>
        <translation>Token Hugging Face</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="63"/>
        <source>Groq API key</source>
        <translation>Khóa API Groq</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="65"/>
        <source>Replicate token</source>
        <translation>Token Replicate</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="67"/>
        <source>xAI API key</source>
        <translation>Khóa API xAI</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="78"/>
        <source>Stripe secret key</source>
        <translation>Khóa bí mật Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="84"/>
        <source>Stripe webhook secret</source>
        <translation>Bí mật webhook Stripe</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="96"/>
        <source>AWS access key ID</source>
        <translation>ID khóa truy cập AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="100"/>
        <source>AWS secret access key</source>
        <translation>Khóa truy cập bí mật AWS</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="106"/>
        <source>GCP service account key</source>
        <translation>Khóa tài khoản dịch vụ GCP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="110"/>
        <source>Azure storage key</source>
        <translation>Khóa lưu trữ Azure</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="120"/>
        <source>Vercel / Supabase token</source>
        <translation>Token Vercel / Supabase</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="134"/>
        <source>GitHub token</source>
        <translation>Token GitHub</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="142"/>
        <source>GitLab token</source>
        <translation>Token GitLab</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="147"/>
        <source>npm token</source>
        <translation>Token npm</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="163"/>
        <source>Slack token or webhook</source>
        <translation>Token hoặc webhook Slack</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="174"/>
        <source>Discord bot token or webhook</source>
        <translation>Token bot hoặc webhook Discord</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="182"/>
        <source>Telegram bot token</source>
        <translation>Token bot Telegram</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="186"/>
        <source>SendGrid API key</source>
        <translation>Khóa API SendGrid</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="190"/>
        <source>Twilio API key</source>
        <translation>Khóa API Twilio</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="200"/>
        <source>Database credentials</source>
        <translation>Thông tin đăng nhập cơ sở dữ liệu</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="218"/>
        <source>Private key block</source>
        <translation>Khối khóa riêng tư</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="226"/>
        <source>JSON Web Token</source>
        <translation>JSON Web Token</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="230"/>
        <source>Bearer or API key header</source>
        <translation>Header Bearer hoặc khóa API</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="235"/>
        <source>2FA setup URI</source>
        <translation>URI thiết lập 2FA</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="247"/>
        <source>Secret in .env or config</source>
        <translation>Bí mật trong .env hoặc tệp cấu hình</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="261"/>
        <source>Labelled password</source>
        <translation>Mật khẩu có nhãn</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="275"/>
        <source>Credit card number</source>
        <translation>Số thẻ tín dụng</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="279"/>
        <source>US Social Security number</source>
        <translation>Số An sinh Xã hội Hoa Kỳ</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="282"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="286"/>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="291"/>
        <source>Email address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <location filename="../../src/detection/rules/SecretRuleCatalogue.cpp" line="296"/>
        <source>Phone number</source>
        <translation>Số điện thoại</translation>
    </message>
</context>
<context>
    <name>SelectAllButton</name>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Deselect All</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="45"/>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Show every secret (restores the original)</source>
        <translation>Hiện mọi bí mật (khôi phục bản gốc)</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/SelectAllButton.cpp" line="46"/>
        <source>Black out every secret</source>
        <translation>Che mọi bí mật</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="61"/>
        <source>Kelvane Settings</source>
        <translation>Cài đặt Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="70"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="235"/>
        <source>Protection</source>
        <translation>Bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="237"/>
        <source>Detectors</source>
        <translation>Bộ phát hiện</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="239"/>
        <source>Redaction Style</source>
        <translation>Kiểu che</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="241"/>
        <source>Custom Rules</source>
        <translation>Quy tắc riêng</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="243"/>
        <source>Journal &amp; Privacy</source>
        <translation>Nhật ký &amp; Quyền riêng tư</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/SettingsWindow.cpp" line="245"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>SetupChecklist</name>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="35"/>
        <source>Screenshot folder</source>
        <translation>Thư mục ảnh chụp</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="36"/>
        <source>Check again whether Kelvane can read new screenshots in this folder</source>
        <translation>Kiểm tra lại xem Kelvane có đọc được ảnh chụp mới trong thư mục này không</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="38"/>
        <source>Copied screenshots</source>
        <translation>Ảnh chụp đã sao chép</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="39"/>
        <source>Check images copied to the clipboard before you paste them</source>
        <translation>Kiểm tra ảnh đã sao chép vào bảng tạm trước khi bạn dán</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="41"/>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="42"/>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="53"/>
        <source>Turn off floating thumbnail</source>
        <translation>Tắt ảnh thu nhỏ nổi</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="54"/>
        <source>Dragging the thumbnail sends the file before it can be checked.</source>
        <translation>Kéo ảnh thu nhỏ sẽ gửi tệp trước khi nó được kiểm tra.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turn Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="55"/>
        <source>Turn off the screenshot thumbnail so every capture is saved, and checked, right away</source>
        <translation>Tắt ảnh thu nhỏ để mọi ảnh chụp được lưu và kiểm tra ngay</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="69"/>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="230"/>
        <source>A quick heads-up with Undo when something is blacked out.</source>
        <translation>Một thông báo nhanh kèm Hoàn tác khi có gì đó bị che.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="72"/>
        <source>Stay protected after a restart.</source>
        <translation>Vẫn được bảo vệ sau khi khởi động lại.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="73"/>
        <source>Start Kelvane automatically when you log in</source>
        <translation>Tự động khởi động Kelvane khi bạn đăng nhập</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="208"/>
        <source>Turning Off...</source>
        <translation>Đang tắt...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="219"/>
        <source>Images you copy are checked before you paste them.</source>
        <translation>Ảnh bạn sao chép được kiểm tra trước khi bạn dán.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="220"/>
        <source>This session doesn&apos;t let apps watch the clipboard, so copied images can&apos;t be checked.</source>
        <translation>Phiên này không cho ứng dụng theo dõi bảng tạm, nên ảnh đã sao chép không thể được kiểm tra.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupChecklist.cpp" line="231"/>
        <source>No notification service is running on this desktop.</source>
        <translation>Không có dịch vụ thông báo nào chạy trên màn hình nền này.</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="94"/>
        <source>Welcome to Kelvane</source>
        <translation>Chào mừng bạn đến với Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="139"/>
        <source>Keep secrets out of your screenshots</source>
        <translation>Giữ bí mật khỏi ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="147"/>
        <source>Keep taking screenshots the way you always do. Kelvane checks each one on this computer and blacks out keys before you paste.</source>
        <translation>Cứ chụp màn hình như bạn vẫn làm. Kelvane kiểm tra từng ảnh trên máy tính này và che khóa trước khi bạn dán.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="162"/>
        <source>Done</source>
        <translation>Đã xong</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/SetupWindow.cpp" line="165"/>
        <source>Close setup. Kelvane keeps running in the tray.</source>
        <translation>Đóng thiết lập. Kelvane vẫn chạy trong khay hệ thống.</translation>
    </message>
</context>
<context>
    <name>ShieldEngine</name>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="673"/>
        <source>Clipboard image</source>
        <translation>Ảnh từ bảng tạm</translation>
    </message>
    <message>
        <location filename="../../src/engine/CaptureRoad.cpp" line="1392"/>
        <source>Test shot</source>
        <translation>Ảnh thử</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="32"/>
        <source>Restore Original</source>
        <translation>Khôi phục bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="37"/>
        <source>Black Out All</source>
        <translation>Che tất cả</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="42"/>
        <source>Show %1</source>
        <translation>Hiện %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="47"/>
        <source>Black Out %1</source>
        <translation>Che %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="52"/>
        <source>Change Style</source>
        <translation>Đổi kiểu</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="58"/>
        <source>Delete Screenshot</source>
        <translation>Xóa ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/engine/JournalEdits.cpp" line="59"/>
        <source>Delete %1 Screenshots</source>
        <translation>Xóa %1 ảnh chụp màn hình</translation>
    </message>
</context>
<context>
    <name>StatusHeader</name>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="86"/>
        <source>Checking a new image...</source>
        <translation>Đang kiểm tra ảnh mới...</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="89"/>
        <source>Screenshots aren&apos;t checked</source>
        <translation>Ảnh chụp màn hình không được kiểm tra</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="91"/>
        <source>All capture paths guarded</source>
        <translation>Mọi đường chụp đều được bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="96"/>
        <source>1 capture path open</source>
        <translation>1 đường chụp đang mở</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="97"/>
        <source>%1 capture paths open</source>
        <translation>%1 đường chụp đang mở</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Resume protection</source>
        <translation>Tiếp tục bảo vệ</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/StatusHeader.cpp" line="162"/>
        <source>Pause protection</source>
        <translation>Tạm dừng bảo vệ</translation>
    </message>
</context>
<context>
    <name>StatusRow</name>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>1 secret blacked out</source>
        <translation>Đã che 1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="99"/>
        <source>All %1 secrets blacked out</source>
        <translation>Đã che cả %1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="101"/>
        <source>%1 of %2 left visible</source>
        <translation>Để lộ %1 trên %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="105"/>
        <source>Showing the original</source>
        <translation>Đang hiện bản gốc</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="112"/>
        <source>Safe to share. The file matches this preview.</source>
        <translation>An toàn để chia sẻ. Tệp khớp với bản xem trước này.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="114"/>
        <source>The file shows exactly what you see here.</source>
        <translation>Tệp hiển thị đúng như bạn thấy ở đây.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="118"/>
        <source>The file and copied image contain every secret.</source>
        <translation>Tệp và ảnh đã sao chép chứa mọi bí mật.</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="168"/>
        <source>Black Out All</source>
        <translation>Che tất cả</translation>
    </message>
    <message>
        <location filename="../../src/ui/journal/StatusRow.cpp" line="170"/>
        <source>Cover every secret again and update the screenshot file</source>
        <translation>Che lại mọi bí mật và cập nhật tệp ảnh chụp màn hình</translation>
    </message>
</context>
<context>
    <name>StyleControls</name>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="120"/>
        <source>Corners</source>
        <translation>Góc</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="95"/>
        <source>From square to fully rounded</source>
        <translation>Từ vuông đến bo tròn hoàn toàn</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="131"/>
        <source>Padding</source>
        <translation>Phần đệm</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="97"/>
        <source>How far the cover reaches beyond each secret</source>
        <translation>Lớp che phủ rộng ra bao xa quanh mỗi bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="105"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="106"/>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="113"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="116"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="250"/>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="142"/>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="146"/>
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="143"/>
        <source>Text printed on each cover, e.g. which kind of secret was there</source>
        <translation>Chữ in trên mỗi lớp che, ví dụ loại bí mật từng ở đó</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="160"/>
        <source>An opaque box in the color you pick</source>
        <translation>Một khối đặc với màu bạn chọn</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="162"/>
        <source>Filled with the surrounding background, as if the text was never there</source>
        <translation>Tô bằng nền xung quanh, như thể chữ chưa từng ở đó</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="164"/>
        <source>Looks blurred, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Trông như bị làm mờ nhưng được vẽ từ chữ giả, nên không thể khôi phục gì</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="166"/>
        <source>Looks pixelated, but is drawn from made-up text, so nothing can be recovered</source>
        <translation>Trông như bị làm vỡ điểm ảnh nhưng được vẽ từ chữ giả, nên không thể khôi phục gì</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="174"/>
        <source>Box color</source>
        <translation>Màu khối</translation>
    </message>
    <message>
        <location filename="../../src/ui/shared/StyleControls.cpp" line="175"/>
        <source>%1 uses the colors around each secret</source>
        <translation>%1 dùng màu xung quanh mỗi bí mật</translation>
    </message>
</context>
<context>
    <name>StylePane</name>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Default style</source>
        <translation>Kiểu mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="117"/>
        <source>Used for new catches. Screenshots already in the Journal keep the style they were redacted with; change those from the Journal.</source>
        <translation>Dùng cho các lần chặn mới. Ảnh chụp đã có trong Nhật ký giữ nguyên kiểu đã che; hãy đổi chúng trong Nhật ký.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="121"/>
        <source>Reset to Default</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="124"/>
        <source>Go back to near-black boxes with slightly rounded corners</source>
        <translation>Quay lại ô gần đen với góc hơi bo tròn</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="161"/>
        <source>Every style removes the secret first</source>
        <translation>Mọi kiểu đều xóa bí mật trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePane.cpp" line="162"/>
        <source>Blur and Mosaic only imitate the look. They&apos;re drawn from made-up text over the erased area, so nothing can be recovered from them.</source>
        <translation>Làm mờ và Khảm chỉ mô phỏng vẻ ngoài. Chúng được vẽ từ văn bản giả trên vùng đã xóa, nên không thể khôi phục gì.</translation>
    </message>
</context>
<context>
    <name>StylePreview</name>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="78"/>
        <source>Preview of the redaction style</source>
        <translation>Xem trước kiểu che</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="100"/>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Zoom to Fit</source>
        <translation>Vừa cửa sổ</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="101"/>
        <source>Fit the preview</source>
        <translation>Vừa khung xem trước</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="103"/>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/StylePreview.cpp" line="104"/>
        <source>Zoom in. You can also pinch or %1-scroll, and drag to move around.</source>
        <translation>Phóng to. Bạn cũng có thể chụm ngón tay hoặc cuộn với %1, và kéo để di chuyển.</translation>
    </message>
</context>
<context>
    <name>TesseractRecognizer</name>
    <message>
        <source>A column of the image could not be recognised</source>
        <translation type="vanished">Không thể nhận dạng một cột của ảnh</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="282"/>
        <source>The text recognizer could not start: its English language data is missing.</source>
        <translation>Không thể khởi động trình nhận dạng văn bản: thiếu dữ liệu ngôn ngữ tiếng Anh.</translation>
    </message>
    <message>
        <location filename="../../src/detection/recognition/TesseractRecognizer.cpp" line="714"/>
        <source>The image has no pixels to read.</source>
        <translation>Ảnh không có điểm ảnh nào để đọc.</translation>
    </message>
</context>
<context>
    <name>TestShotStage</name>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="45"/>
        <source>Try it on a fake .env file</source>
        <translation>Thử trên một tệp .env giả</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="89"/>
        <source>Run the real detector on this fake terminal. Nothing leaves your computer.</source>
        <translation>Chạy bộ phát hiện thật trên terminal giả này. Không có gì rời khỏi máy tính của bạn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="261"/>
        <source>Reading the text on-device...</source>
        <translation>Đang đọc chữ ngay trên máy...</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="266"/>
        <source>1 secret blacked out in %1 ms. This is exactly what your clipboard gets.</source>
        <translation>Đã che 1 bí mật trong %1 ms. Đây chính là thứ bảng tạm của bạn nhận được.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="268"/>
        <source>%1 secrets blacked out in %2 ms. This is exactly what your clipboard gets.</source>
        <translation>Đã che %1 bí mật trong %2 ms. Đây chính là thứ bảng tạm của bạn nhận được.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="271"/>
        <source>These keys are made up. Nothing leaves your computer.</source>
        <translation>Các khóa này là giả. Không có gì rời khỏi máy tính của bạn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Run Again</source>
        <translation>Chạy lại</translation>
    </message>
    <message>
        <location filename="../../src/ui/setup/TestShotStage.cpp" line="277"/>
        <source>Take Test Shot</source>
        <translation>Chụp thử</translation>
    </message>
</context>
<context>
    <name>TesterResult</name>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="79"/>
        <source>Nothing would be blacked out</source>
        <translation>Không có gì bị che</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="87"/>
        <source>Test result</source>
        <translation>Kết quả thử</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="202"/>
        <source>%1 matches nothing until its patterns are fixed or reset.</source>
        <translation>%1 không khớp với gì cho đến khi các mẫu được sửa hoặc đặt lại.</translation>
    </message>
    <message>
        <location filename="../../src/ui/settings/TesterResult.cpp" line="204"/>
        <source>%1 matches nothing until it is fixed.</source>
        <translation>%1 không khớp với gì cho đến khi được sửa.</translation>
    </message>
</context>
<context>
    <name>ThirdPartyLicences</name>
    <message>
        <location filename="../../src/ui/settings/ThirdPartyLicences.cpp" line="192"/>
        <source>%1 or %2</source>
        <translation>%1 hoặc %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="67"/>
        <source>Show Kelvane</source>
        <translation>Hiện Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/ui/tray/TrayIcon.cpp" line="74"/>
        <source>Quit Kelvane</source>
        <translation>Thoát Kelvane</translation>
    </message>
</context>
<context>
    <name>UpdatePrompts</name>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="25"/>
        <source>A new version of Kelvane is available</source>
        <translation>Đã có phiên bản Kelvane mới</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="26"/>
        <source>Kelvane %1 is available. You have %2.</source>
        <translation>Kelvane %1 đã có. Bạn đang dùng %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="30"/>
        <source>Install it the way you installed Kelvane.</source>
        <translation>Hãy cài đặt theo cách bạn đã cài Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="31"/>
        <source>Get it from its page, or the way you installed Kelvane.</source>
        <translation>Hãy tải từ trang của nó, hoặc theo cách bạn đã cài Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="36"/>
        <source>Open Release Page</source>
        <translation>Mở trang phát hành</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="40"/>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="51"/>
        <source>The release page could not be opened</source>
        <translation>Không mở được trang phát hành</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="53"/>
        <source>Nothing on this computer could open %1.</source>
        <translation>Không có gì trên máy tính này mở được %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="70"/>
        <source>Kelvane is up to date</source>
        <translation>Kelvane đã là bản mới nhất</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="72"/>
        <source>Kelvane %1 is the newest version.</source>
        <translation>Kelvane %1 là phiên bản mới nhất.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="75"/>
        <source>Kelvane can&apos;t check for updates</source>
        <translation>Kelvane không thể kiểm tra cập nhật</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="77"/>
        <source>No update source is set, so there is nothing to check against. New versions come the way you installed Kelvane; an update source can be set as &quot;%1&quot; in Kelvane&apos;s settings file.</source>
        <translation>Chưa đặt nguồn cập nhật nên không có gì để kiểm tra. Phiên bản mới đến theo cách bạn đã cài Kelvane; có thể đặt nguồn cập nhật là &quot;%1&quot; trong tệp cài đặt của Kelvane.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="83"/>
        <source>Kelvane couldn&apos;t check for updates</source>
        <translation>Kelvane không kiểm tra được cập nhật</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="84"/>
        <source>The update source could not be read.</source>
        <translation>Không đọc được nguồn cập nhật.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="85"/>
        <source>Try again later.</source>
        <translation>Hãy thử lại sau.</translation>
    </message>
    <message>
        <location filename="../../src/ui/shell/UpdatePrompts.cpp" line="98"/>
        <source>Software Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
</context>
<context>
    <name>WeekBars</name>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="33"/>
        <source>Last 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="96"/>
        <source>%1: nothing checked</source>
        <translation>%1: chưa kiểm tra gì</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>1 secret</source>
        <translation>1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="97"/>
        <source>%1 secrets</source>
        <translation>%1 bí mật</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>1 screenshot</source>
        <translation>1 ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="99"/>
        <source>%1 screenshots</source>
        <translation>%1 ảnh chụp màn hình</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>1 image checked</source>
        <translation>đã kiểm tra 1 ảnh</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="101"/>
        <source>%1 images checked</source>
        <translation>đã kiểm tra %1 ảnh</translation>
    </message>
    <message>
        <location filename="../../src/ui/panel/WeekBars.cpp" line="102"/>
        <source>%1: %2 blacked out in %3, %4</source>
        <translation>%1: đã che %2 trong %3, %4</translation>
    </message>
</context>
</TS>
