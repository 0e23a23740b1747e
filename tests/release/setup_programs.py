#!/usr/bin/env python3
"""Writes out the programs that an NSIS setup packs.

    setup_programs.py SETUP.exe DIR

For a setup compressed as one solid LZMA stream, as ours is made: each
program it packs (the installed ones, its helpers and the uninstaller) goes
into DIR as packed-N.exe, N its place in the setup. DLLs are NSIS's own
plugins and are left out. Prints the names written, one a line.
"""
import lzma
import os
import struct
import sys

# The block that NSIS writes after its stub, at a multiple of 512 bytes:
# flags, a signature, a name, the header's length and the data's.
FIRST_HEADER = struct.Struct("<II12sii")
SIGNATURE = 0xDEADBEEF
NAME = b"NullsoftInst"
IMAGE_FILE_DLL = 0x2000


def solid_stream(setup):
    for offset in range(0, len(setup) - FIRST_HEADER.size, 512):
        _, signature, name, _, _ = FIRST_HEADER.unpack_from(setup, offset)
        if signature == SIGNATURE and name == NAME:
            start = offset + FIRST_HEADER.size
            break
    else:
        sys.exit("setup_programs: no NSIS data in the setup")
    # LZMA's five-byte properties, then the raw stream.
    properties, dictionary = setup[start], struct.unpack_from("<I", setup, start + 1)[0]
    decompressor = lzma.LZMADecompressor(format=lzma.FORMAT_RAW, filters=[{
        "id": lzma.FILTER_LZMA1, "dict_size": dictionary,
        "lc": properties % 9, "lp": properties % 45 // 9, "pb": properties // 45}])
    return decompressor.decompress(setup[start + 5:])


def blocks(stream):
    """The header and each packed file, each of them after its length."""
    position = 0
    while position + 4 <= len(stream):
        length = struct.unpack_from("<I", stream, position)[0]
        position += 4
        yield stream[position:position + length]
        position += length


def is_program(block):
    if block[:2] != b"MZ" or len(block) < 0x40:
        return False
    pe = struct.unpack_from("<I", block, 0x3C)[0]
    if block[pe:pe + 4] != b"PE\0\0":
        return False
    characteristics = struct.unpack_from("<H", block, pe + 22)[0]
    return not characteristics & IMAGE_FILE_DLL


def main():
    setup_path, out = sys.argv[1:]
    with open(setup_path, "rb") as f:
        setup = f.read()
    os.makedirs(out, exist_ok=True)
    for place, block in enumerate(blocks(solid_stream(setup))):
        if is_program(block):
            name = f"packed-{place}.exe"
            with open(os.path.join(out, name), "wb") as f:
                f.write(block)
            print(name)


main()
