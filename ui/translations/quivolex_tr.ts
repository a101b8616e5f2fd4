<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Key</name>
    <message>
        <source>Seven</source>
        <translation>Yedi</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Sekiz</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dokuz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Girişi temizle</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Dört</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Beş</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Altı</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Artı</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Eksi</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Bir</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>İki</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Üç</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarpı</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Bölü</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Eşittir</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Sıfıra bölme işlemi yapılamaz</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Sayı çok büyük</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <extracomment>Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.</extracomment>
        <translation>QUIVOLEX Hesap Makinesi   Windows 95 için sürüm&#xa0;1.3</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <extracomment>Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.</extracomment>
        <translation>Ev ve ofis için ücretsiz yazılım.</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <extracomment>Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>E-posta: calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <extracomment>Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>URL: https://www.example.com/calculator/</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <extracomment>Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The heading of the framed box below it.</extracomment>
        <translation>Ait olduğu paket:</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <extracomment>Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The first line inside the box.</extracomment>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <extracomment>Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The second line inside the box.</extracomment>
        <translation>Hesap Makinesi v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <extracomment>Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.</extracomment>
        <translation>UYARI:</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <extracomment>Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.</extracomment>
        <translation>Telif hakkıyla korunmaktadır: satılamaz ve değiştirilemez.</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>QUIVOLEX Hesap Makinesi v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <extracomment>The About window&apos;s button: 81 pixels wide with the button&apos;s margins, one line. Keep an access key; where its letter is not in the word, write it in parentheses after it.</extracomment>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>Sıfır gösteren mavi cep hesap makinesi</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>Ekran</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>QUIVOLEX Hesap Makinesi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
</context>
</TS>
