#!/usr/bin/env python3
"""Extracts the localised names of the vendored GeoNames places from the
translation catalogues of Debian's libgeonames-common (GeoNames' alternate
names, CC BY 4.0, one catalogue per language keyed by GeoNames id).

  tools/citynames/extract.py LOCALE_DIR PLACES_TSV OUT_TSV

LOCALE_DIR is usr/share/locale of the unpacked package (LANG/LC_MESSAGES/
geonames.mo); PLACES_TSV is data-sources/cities-geonames/geonames-cities.tsv.

Kept for each place that citygen may list: its names in English, German, French and Spanish (the
program's languages) and in the languages of its country (LOCAL below), where
the catalogue has one. Output: a comment header, then one line per place and
language, "geonameid<TAB>language<TAB>name", sorted by id (as a number) and
language; names are taken as they are, only surrounding blanks removed.
"""
import csv
import gettext
import os
import sys

LANGUAGES = ["en", "de", "fr", "es"]

# The languages in which a country's own people name its places.
LOCAL = {
    "AD": "ca", "AE": "ar", "AF": "fa ps", "AL": "sq", "AM": "hy", "AO": "pt", "AR": "es", "AT": "de",
    "AZ": "az", "BA": "bs hr sr", "BD": "bn", "BE": "nl fr de", "BG": "bg", "BH": "ar", "BO": "es",
    "BR": "pt", "BY": "be ru", "CH": "de fr it", "CL": "es", "CN": "zh", "CO": "es", "CR": "es",
    "CU": "es", "CV": "pt", "CY": "el tr", "CZ": "cs", "DE": "de", "DK": "da", "DO": "es", "DZ": "ar",
    "EC": "es", "EE": "et", "EG": "ar", "ES": "es ca eu gl", "FI": "fi sv", "FO": "fo", "FR": "fr",
    "GE": "ka", "GR": "el", "GT": "es", "GW": "pt", "HK": "zh", "HN": "es", "HR": "hr", "HU": "hu",
    "ID": "id", "IE": "ga", "IL": "he", "IN": "hi", "IQ": "ar", "IR": "fa", "IS": "is", "IT": "it",
    "JO": "ar", "JP": "ja", "KG": "ky ru", "KH": "km", "KP": "ko", "KR": "ko", "KW": "ar", "KZ": "kk ru",
    "LA": "lo", "LB": "ar", "LI": "de", "LK": "si ta", "LT": "lt", "LU": "lb fr de", "LV": "lv",
    "LY": "ar", "MA": "ar", "MC": "fr", "MD": "ro", "ME": "sr", "MK": "mk", "MM": "my", "MN": "mn",
    "MO": "zh pt", "MT": "mt", "MX": "es", "MY": "ms", "MZ": "pt", "NI": "es", "NL": "nl", "NO": "nb nn",
    "NP": "ne", "OM": "ar", "PA": "es", "PE": "es", "PK": "ur", "PL": "pl", "PR": "es", "PS": "ar",
    "PT": "pt", "PY": "es", "QA": "ar", "RO": "ro", "RS": "sr", "RU": "ru", "SA": "ar", "SD": "ar",
    "SE": "sv", "SI": "sl", "SK": "sk", "SM": "it", "ST": "pt", "SV": "es", "SY": "ar", "TH": "th",
    "TJ": "tg", "TL": "pt", "TM": "tk", "TN": "ar", "TR": "tr", "TW": "zh", "UA": "uk", "UY": "es",
    "UZ": "uz", "VA": "it", "VE": "es", "VN": "vi", "XK": "sq sr", "YE": "ar",
}


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: extract.py LOCALE_DIR PLACES_TSV OUT_TSV")
    locale_dir, places_tsv, out_tsv = sys.argv[1:]
    with open(places_tsv, encoding="utf-8", newline="") as f:
        # The places citygen can keep: 15,000 people or more, capitals, first-level seats.
        places = {int(r["geonameid"]): (r["country"], r["name"]) for r in csv.DictReader(f, delimiter="\t")
                  if int(r["population"]) >= 15000 or r["feature_code"] in ("PPLC", "PPLA")}
    wanted = sorted(set(LANGUAGES) | {l for ls in LOCAL.values() for l in ls.split()})
    catalogues = {}
    for lang in wanted:
        path = os.path.join(locale_dir, lang, "LC_MESSAGES", "geonames.mo")
        with open(path, "rb") as f:
            catalogues[lang] = gettext.GNUTranslations(f)._catalog
    rows = []
    for gid, (country, own) in places.items():
        for lang in sorted(set(LANGUAGES) | set(LOCAL.get(country, "").split())):
            name = catalogues[lang].get(str(gid), "").strip()
            if not name or name == own:
                continue
            if any(c in name for c in "\t\n\"|"):
                sys.exit(f"extract.py: the {lang} name of {gid} holds a tab, line break, quote or bar: {name!r}")
            rows.append((gid, lang, name))
    rows.sort()
    with open(out_tsv, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Names of the places of geonames-cities.tsv in English, German, French, Spanish and\n"
                "# their country's languages, from the GeoNames translation catalogues of Debian's\n"
                "# libgeonames-common 0.3.0-1 (GeoNames, CC BY 4.0), made by tools/citynames/extract.py.\n"
                "# geonameid<TAB>language<TAB>name\n")
        for gid, lang, name in rows:
            f.write(f"{gid}\t{lang}\t{name}\n")
    print(f"extract.py: {len(rows)} names of {len({r[0] for r in rows})} places", file=sys.stderr)


if __name__ == "__main__":
    main()
