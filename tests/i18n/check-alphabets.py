#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

"""Fails when a language's text uses a letter that its alphabet does not have.

Reads every translation of the windows (ui/translations/quivolex_<code>.ts) and every translated
line of the desktop entry and the AppStream metainfo, and checks each letter of each text against
its language's letters. Latin letters without accents stand in every language's texts for the
names that stay as they are (QUIVOLEX, Windows, Tab, Enter, the addresses); digits, punctuation
and spaces are not letters. A text pasted from the wrong language shows as a letter of another
alphabet: a Russian ы in Ukrainian, a Ukrainian і in Russian, Japanese kana or kanji in Korean,
Hangul in Japanese or Chinese, Cyrillic or Hebrew in a Latin language.

    tests/i18n/check-alphabets.py <app.desktop.in> <app.metainfo.xml.in> <quivolex_xx.ts>...
"""

import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree


def letters(text):
    return set(text) | set(text.upper())


def block(first, last):
    return {chr(c) for c in range(first, last + 1)}


RUSSIAN_AND_UKRAINIAN = letters("абвгдежзийклмнопрстуфхцчшщьюя")
HAN = block(0x4E00, 0x9FFF) | block(0x3400, 0x4DBF) | {"々", "〇"}
KANA = block(0x3041, 0x309F) | block(0x30A0, 0x30FF)
HANGUL = block(0xAC00, 0xD7A3) | block(0x1100, 0x11FF) | block(0x3131, 0x318E)

# The letters each language writes beside the unaccented Latin ones.
ALPHABETS = {
    "cs": letters("áčďéěíňóřšťúůýž"),
    "de": letters("äöü") | {"ß"},
    "es": letters("áéíóúüñ"),
    "fr": letters("àâæçéèêëîïôœùûüÿ"),
    "it": letters("àèéìíîòóùú"),
    "nl": letters("áéíóúàèëïöü"),
    "pl": letters("ąćęłńóśźż"),
    "pt_BR": letters("áâãàçéêíóôõú"),
    "tr": letters("çğıöşüâîû") | {"İ"},
    "ru": RUSSIAN_AND_UKRAINIAN | letters("ёъыэ"),
    "uk": RUSSIAN_AND_UKRAINIAN | letters("ґєії"),
    "he": block(0x05D0, 0x05EA),
    "ja": HAN | KANA,
    "ko": HANGUL,
    "zh_CN": HAN,
}
LATIN = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")


def foreign_letters(language, text):
    allowed = ALPHABETS[language] | LATIN
    return sorted({c for c in text if unicodedata.category(c).startswith("L") and c not in allowed})


def translation_texts(path):
    for message in ElementTree.parse(path).getroot().iter("message"):
        yield message.findtext("source"), message.findtext("translation") or ""


def desktop_texts(path):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            match = re.match(r"^(\w+)\[([\w@]+)\]=(.*)$", line.rstrip("\n"))
            if match:
                yield match.group(2), match.group(1), match.group(3)


def metainfo_texts(path):
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for element in ElementTree.parse(path).getroot().iter():
        if element.get(lang):
            yield element.get(lang), element.tag, "".join(element.itertext())


def main(desktop, metainfo, translations):
    texts = []  # (language, where, text)
    for path in translations:
        language = re.search(r"quivolex_(\w+)\.ts$", path).group(1)
        if language not in ALPHABETS:
            print(f"FAIL {path}: no alphabet known for '{language}'")
            return 1
        texts += [(language, f"{path}: \"{source}\"", text) for source, text in
                  translation_texts(path)]
    languages = {language for language, _, _ in texts}
    for language, key, text in desktop_texts(desktop):
        texts.append((language, f"{desktop}: {key}[{language}]", text))
    for language, tag, text in metainfo_texts(metainfo):
        texts.append((language, f"{metainfo}: <{tag} xml:lang=\"{language}\">", text))

    status = 0
    for language, where, text in texts:
        if language not in languages:
            print(f"FAIL {where}: a language without a translation of the windows")
            status = 1
            continue
        foreign = foreign_letters(language, text)
        if foreign:
            print(f"FAIL {where}: letters that {language} does not write: {' '.join(foreign)}")
            status = 1
    counted = {language: 0 for language in languages}
    for language, _, _ in texts:
        counted[language] += 1
    print("read " + ", ".join(f"{language} {counted[language]} texts" for language in
                              sorted(counted)))
    return status


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
