#!/usr/bin/env python3
"""Writes src/platform/cp932_table.h: the CP932 (Shift-JIS) form of every character of the
Basic Multilingual Plane, as glibc's CP932 converter gives it.

Run from the repository root:  python3 tools/gen_cp932_table.py > src/platform/cp932_table.h
It calls the iconv program once over every code point, one per line, and keeps what came out.
"""
import subprocess
import sys

# Every code point that UTF-8 can carry (no surrogates), tagged with its number so that a
# character the converter drops (-c) leaves an empty line behind instead of shifting the rest.
points = [c for c in range(0x80, 0x10000) if not 0xD800 <= c <= 0xDFFF]
text = "".join("%04X:%s\n" % (c, chr(c)) for c in points)
run = subprocess.run(["iconv", "-c", "-f", "UTF-8", "-t", "CP932"],
                     input=text.encode("utf-8"), capture_output=True, check=False)

forms = {}
for line in run.stdout.split(b"\n"):
    if len(line) > 5:
        forms[int(line[:4], 16)] = line[5:]
if len(forms) < 7000:
    sys.exit("iconv gave too few CP932 forms; is glibc's CP932 converter installed?")
for c in range(0x80):
    check = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=chr(c).encode(),
                           capture_output=True, check=True).stdout
    if check != bytes([c]):
        sys.exit("ASCII %02X is not written as itself" % c)

pages = sorted({c >> 8 for c in forms})
out = sys.stdout
out.write("#pragma once\n")
out.write("// The CP932 form of every character beyond ASCII (ASCII is written as itself), from\n")
out.write("// glibc's CP932 converter. Generated; do not edit. To regenerate, from the repository root:\n")
out.write("//   python3 tools/gen_cp932_table.py > src/platform/cp932_table.h\n")
out.write("#include <cstdint>\n\n")
out.write("namespace lambert::cp932 {\n\n")
out.write("// Page of each high byte of a code point: 0 for a page with no CP932 form at all,\n")
out.write("// otherwise one more than its row in kPages.\n")
out.write("inline constexpr uint8_t kPageOf[256] = {\n")
index = {p: i + 1 for i, p in enumerate(pages)}
row = [index.get(p, 0) for p in range(256)]
for i in range(0, 256, 16):
    out.write("    " + " ".join("%d," % v for v in row[i:i + 16]) + "\n")
out.write("};\n\n")
out.write("// By low byte of the code point: 0 for no form, below 0x100 one byte, otherwise two\n")
out.write("// bytes, the lead byte high.\n")
out.write("inline constexpr uint16_t kPages[%d][256] = {\n" % len(pages))
for p in pages:
    out.write("    {  // U+%02X00\n" % p)
    vals = []
    for lo in range(256):
        b = forms.get((p << 8) | lo, b"")
        vals.append(0 if not b else (b[0] if len(b) == 1 else (b[0] << 8) | b[1]))
    for i in range(0, 256, 16):
        out.write("        " + " ".join("0x%X," % v for v in vals[i:i + 16]) + "\n")
    out.write("    },\n")
out.write("};\n\n")
out.write("}  // namespace lambert::cp932\n")
