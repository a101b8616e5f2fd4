<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Key</name>
    <message>
        <source>Seven</source>
        <translation>שבע</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>שמונה</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>תשע</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>ניקוי הקלט</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>ארבע</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>חמש</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>שש</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>פלוס</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>מינוס</translation>
    </message>
    <message>
        <source>One</source>
        <translation>אחת</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>שתיים</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>שלוש</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>מפריד עשרוני</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>שווה</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>אחוז</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>אי אפשר לחלק באפס</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>המספר גדול מדי לחישוב</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <translation>מחשבון QUIVOLEX 1.3 עבור Windows&#xa0;95</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <translation>תוכנה חינמית לבית ולמשרד.</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <translation>דוא״ל: calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <translation>אתר: https://www.example.com/calculator/&#x200e;</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <translation>חלק מהערכה:</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <translation>מחשבון v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <translation>אזהרה:</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <translation>מוגן בזכויות יוצרים:
אסור למכור או לשנות את התוכנה.</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>מחשבון QUIVOLEX v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>אישור (&amp;K)</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>מחשבון כיס כחול שמציג אפס</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>תצוגה</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>מחשבון QUIVOLEX</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>קובץ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>על אודות (&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>העתקה (&amp;C)</translation>
    </message>
</context>
</TS>
