#!/usr/bin/env python3
"""Generates src/graphics/Font8x8.cpp, the 8 x 8 glyphs of the 256 code-page-437
characters, from 8-pixel-high Linux console fonts (PSF with a Unicode table).

The glyphs come from Debian's console-setup-linux package (fonts under
/usr/share/consolefonts, e.g. Uni2-VGA8.psf.gz). Each code-page-437 character is
turned into its Unicode character and looked up in the fonts given, the first font
that has it wins. A font is passed over for a character when it draws it with the
same glyph as another code-page-437 character (these fonts draw the double box
lines with the single ones). The few characters none of the fonts has, the two
triangles (drawn there as arrows) and the Greek letters (whose glyphs in these
8-pixel fonts are other characters' pictures) are drawn by hand below. Run once; the
generated file is committed:

    apt-get download console-setup-linux && dpkg-deb -x console-setup-linux_*.deb x
    tools/make_font8x8.py x/usr/share/consolefonts/Uni2-VGA8.psf.gz \
        x/usr/share/consolefonts/FullCyrSlav-VGA8.psf.gz > src/graphics/Font8x8.cpp
"""
import gzip
import sys

# Codes 0..31 and 127 are pictures on the screen, not control characters.
LOW_PICTURES = ("\u0000\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9"
                "\u2642\u2640\u266A\u266B\u263C\u25BA\u25C4\u2195\u203C\u00B6\u00A7"
                "\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")


# Glyphs drawn here: row bytes, top row first, bit 7 the leftmost pixel.
HAND_DRAWN = {
    16: [0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00],   # solid triangle pointing right
    17: [0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00],   # solid triangle pointing left
    158: [0xE0, 0x90, 0x94, 0xEE, 0x84, 0x84, 0x83, 0x00],  # peseta sign "Pt"
    169: [0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00],  # reversed not sign
    224: [0x00, 0x00, 0x76, 0xDC, 0xCC, 0xDC, 0x76, 0x00],  # alpha
    226: [0xFE, 0x62, 0x60, 0x60, 0x60, 0x60, 0xF0, 0x00],  # capital gamma
    227: [0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x00],  # pi
    228: [0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00],  # capital sigma
    229: [0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00],  # sigma
    231: [0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00],  # tau
    232: [0x38, 0x10, 0x7C, 0xD6, 0xD6, 0x7C, 0x10, 0x38],  # capital phi
    233: [0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00],  # capital theta
    234: [0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00],  # capital omega
    235: [0x1E, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00],  # delta
    236: [0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00],  # infinity
    237: [0x00, 0x00, 0x4C, 0xD6, 0xD6, 0x7C, 0x10, 0x10],  # phi
    238: [0x00, 0x3C, 0x60, 0x7C, 0x60, 0x60, 0x3C, 0x00],  # epsilon
    239: [0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00],  # intersection
    240: [0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00],  # identical to (three bars)
}


def cp437_char(code):
    if code < 32:
        return LOW_PICTURES[code]
    if code == 127:
        return "\u2302"
    if code == 255:
        return "\u00A0"
    return bytes([code]).decode("cp437")


def read_psf(path):
    """Returns (height, width, glyph bitmaps, {unicode char: glyph index})."""
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    table = {}
    if data[:2] == b"\x36\x04":  # version 1
        mode, size = data[2], data[3]
        count = 512 if mode & 1 else 256
        height, width, stride = size, 8, 1
        glyphs = [data[4 + i * size:4 + (i + 1) * size] for i in range(count)]
        if mode & 2:
            pos = 4 + count * size
            for index in range(count):
                # Single characters come first; after 0xFFFE come sequences, skipped.
                in_sequences = False
                while True:
                    value = int.from_bytes(data[pos:pos + 2], "little")
                    pos += 2
                    if value == 0xFFFF:
                        break
                    if value == 0xFFFE:
                        in_sequences = True
                    elif not in_sequences:
                        table.setdefault(chr(value), index)
        return height, width, glyphs, table
    if data[:4] == b"\x72\xb5\x4a\x86":  # version 2
        header = [int.from_bytes(data[i:i + 4], "little") for i in range(0, 32, 4)]
        _, _, header_size, flags, count, size, height, width = header
        glyphs = [data[header_size + i * size:header_size + (i + 1) * size] for i in range(count)]
        if flags & 1:
            pos = header_size + count * size
            for index in range(count):
                end = data.index(b"\xff", pos)
                entry = data[pos:end]
                pos = end + 1
                text = entry.split(b"\xfe")[0].decode("utf-8")
                if len(text) >= 1:
                    for ch in text:
                        table.setdefault(ch, index)
        return height, width, glyphs, table
    raise SystemExit(f"{path}: not a PSF font")


def merged(table, ch):
    """True when the font shows ch with the glyph of another code-page-437 character."""
    index = table[ch]
    return any(table.get(cp437_char(other)) == index and cp437_char(other) != ch
               for other in range(1, 256))


def main():
    fonts = []
    for path in sys.argv[1:]:
        height, width, glyphs, table = read_psf(path)
        if height != 8 or width != 8:
            raise SystemExit(f"{path}: {width} x {height}, need 8 x 8")
        fonts.append((path.rsplit("/", 1)[-1], glyphs, table))
    rows = []
    missing = []
    for code in range(256):
        ch = cp437_char(code)
        found = None
        if code == 0:
            found = ("blank", bytes(8))
        elif code in HAND_DRAWN:
            found = ("hand", bytes(HAND_DRAWN[code]))
        else:
            for name, glyphs, table in fonts:
                if ch in table and not merged(table, ch):
                    found = (name, glyphs[table[ch]])
                    break
        if found is None:
            missing.append(code)
            found = ("missing", bytes(8))
        rows.append((code, ch, found[0], found[1]))
    if missing:
        print("missing:", missing, file=sys.stderr)
    out = sys.stdout
    out.write("// Generated by tools/make_font8x8.py from the 8 x 8 console fonts of Debian's\n")
    out.write("// console-setup-linux package (" + ", ".join(f[0] for f in fonts) + ").\n")
    out.write("// A few glyphs are drawn by hand in that script. Do not edit by hand: regenerate.\n")
    out.write('#include "graphics/Font8x8.h"\n\nnamespace wellrun {\n\nnamespace {\n\n')
    out.write("// One entry per code-page-437 character: eight row bytes, top row first,\n")
    out.write("// bit 7 the leftmost pixel.\n")
    out.write("constexpr std::array<std::array<std::uint8_t, 8>, 256> GlyphRows = {{\n")
    for code, ch, source, bitmap in rows:
        # Comments stay ASCII; a backslash would continue the comment onto the next line.
        shown = ch if 32 <= code < 127 and ch != "\\" else "U+%04X" % ord(ch)
        body = ", ".join("0x%02X" % b for b in bitmap)
        out.write(f"    {{{{{body}}}}},  // {code:3d} {shown}".rstrip() + "\n")
    out.write("}};\n\n}  // namespace\n\n")
    out.write("const std::array<std::uint8_t, 8>& Glyph(std::uint8_t ch) { return GlyphRows[ch]; }\n\n")
    out.write("}  // namespace wellrun\n")


if __name__ == "__main__":
    main()
