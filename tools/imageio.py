"""Writing of uncompressed 24-bit BMP files, PNG files and BMP-in-ICO icons.

Only the standard library is used. A picture is a list of rows (row 0 at the
top), each row a list of pixels; a pixel is an (r, g, b) tuple, or (r, g, b, a)
for PNG files with transparency.
"""

import struct
import zlib


def bmp_bytes(rows):
    """The bytes of a 24-bit uncompressed BMP file (rows stored bottom-up)."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixel_bytes = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in (p[:3] for p in row):
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixel_bytes += line
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0,
                       len(pixel_bytes), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixel_bytes), 0, 0, offset)
    return header + info + bytes(pixel_bytes)


def write_bmp(path, rows):
    with open(path, 'wb') as f:
        f.write(bmp_bytes(rows))


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)


def png_bytes(rows):
    """The bytes of a PNG file: RGB when the pixels have three parts, RGBA with four."""
    height = len(rows)
    width = len(rows[0])
    channels = len(rows[0][0])
    colour_type = 6 if channels == 4 else 2
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for p in row:
            raw += bytes(p)
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + _png_chunk(b'IHDR', header)
            + _png_chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + _png_chunk(b'IEND', b''))


def write_png(path, rows):
    with open(path, 'wb') as f:
        f.write(png_bytes(rows))


def write_ico(path, rows):
    """A one-picture icon file: a 24-bit bitmap with its 1-bit transparency mask.

    Pixels with four parts are see-through in the mask when their alpha is below
    128; their colour bytes are then written black, as the icon format expects.
    """
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    mask_stride = ((width + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray()
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            clear = len(p) == 4 and p[3] < 128
            if clear:
                bits[x // 8] |= 0x80 >> (x % 8)
                line += bytes(3)
            else:
                line += bytes((p[2], p[1], p[0]))
        line += bytes(stride - len(line))
        colour += line
        mask += bits
    # The bitmap header of an icon counts the colour rows and the mask rows together.
    info = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 24, 0,
                       len(colour) + len(mask), 0, 0, 0, 0)
    image = info + bytes(colour) + bytes(mask)
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 24, len(image), 6 + 16)
    with open(path, 'wb') as f:
        f.write(directory + entry + image)


def scaled(rows, factor):
    """The picture enlarged by a whole factor, each pixel a factor x factor block."""
    out = []
    for row in rows:
        wide = [p for p in row for _ in range(factor)]
        out.extend(list(wide) for _ in range(factor))
    return out


def sheet(pictures, background, gap):
    """Pictures of equal height placed side by side on a background, with gaps around them."""
    height = max(len(p) for p in pictures) + 2 * gap
    width = sum(len(p[0]) for p in pictures) + gap * (len(pictures) + 1)
    out = [[background] * width for _ in range(height)]
    left = gap
    for picture in pictures:
        for y, row in enumerate(picture):
            out[gap + y][left:left + len(row)] = row
        left += len(picture[0]) + gap
    return out


def stacked(sheets, background):
    """Sheets placed one below the other, left-aligned."""
    width = max(len(s[0]) for s in sheets)
    out = []
    for s in sheets:
        for row in s:
            out.append(list(row) + [background] * (width - len(row)))
    return out
