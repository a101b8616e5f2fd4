<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Key</name>
    <message>
        <source>Seven</source>
        <translation>Sedm</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osm</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devět</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Vymazat zadání</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Čtyři</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Pět</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šest</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jedna</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dvě</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tři</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Rovná se</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procento</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Dělení nulou není možné</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Příliš velké číslo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <extracomment>Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.</extracomment>
        <translation>Kalkulačka QUIVOLEX   Verze&#xa0;1.3 pro Windows 95</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <extracomment>Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.</extracomment>
        <translation>Freeware pro domácnost i&#xa0;kancelář.</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <extracomment>Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>E-mail: calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <extracomment>Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>URL: https://www.example.com/calculator/</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <extracomment>Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The heading of the framed box below it.</extracomment>
        <translation>Součást sady:</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <extracomment>Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The first line inside the box.</extracomment>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <extracomment>Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The second line inside the box.</extracomment>
        <translation>Kalkulačka v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <extracomment>Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.</extracomment>
        <translation>VAROVÁNÍ:</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <extracomment>Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.</extracomment>
        <translation>Chráněno autorským právem: prodej&#xa0;a&#xa0;úpravy jsou zakázány.</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>Kalkulačka QUIVOLEX v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <extracomment>The About window&apos;s button: 81 pixels wide with the button&apos;s margins, one line. Keep an access key; where its letter is not in the word, write it in parentheses after it.</extracomment>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>Modrá kapesní kalkulačka ukazující nulu</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>Displej</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>Kalkulačka QUIVOLEX</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
</context>
</TS>
