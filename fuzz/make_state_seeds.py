#!/usr/bin/env python3
"""Writes the seed corpora of the state-file fuzz targets into fuzz/corpus/.

Small states made here from the formats' descriptions: every block and
wrapper present, the 128 KiB work RAM zero so that the compressed seeds stay
a few hundred bytes. Uncompressed seeds that the parsers must accept would be
as large as the work RAM, so the raw snapshot seeds keep the framing and cut
or shrink the RAM block instead (the parser refuses them at the RAM block,
after walking everything before it). Run it again after changing a format;
the output is the same every time.

The bsnes-mercury seeds come from the real states RetroArch wrote, in
../shared/states/bsnes-mercury beside the clone: their RASTATE framing,
core header and size as they are, everything after the header zero, and
each compressed with RZIP as RetroArch does (uncompressed they would be 290
to 384 KB).
"""
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"
SHARED = pathlib.Path(__file__).resolve().parents[2] / "shared" / "states" / "bsnes-mercury"
WRAM = 0x20000


def block(name, data, dashed=False):
    if dashed:
        return name + b":--" + struct.pack(">I", len(data)) + b":" + data
    return name + b":%06d:" % len(data) + data


def snapshot(ram_size=WRAM, magic=b"#!s9xsnp:0011\n", dashed=False, padding=0, cut=None):
    out = magic + block(b"NAM", b"C:\\tessaril.smc".ljust(44, b"\0"))
    for name, size in ((b"CPU", 48), (b"REG", 15), (b"PPU", 32), (b"DMA", 16)):
        out += block(name, bytes(range(size)))
    out += block(b"VRA", b"\x11" * 64, dashed)
    out += block(b"RAM", b"\0" * ram_size)
    for name, size in ((b"SRA", 16), (b"FIL", 8), (b"SND", 8), (b"TIM", 8), (b"JXQ", 8)):
        out += block(name, b"\x22" * size)
    out += b"\0" * padding
    return out if cut is None else out[:cut]


def gzip(data, level=6):
    packer = zlib.compressobj(level, zlib.DEFLATED, 31)
    return packer.compress(data) + packer.flush()


def rzip(data, chunk=131072, total=None, version=1):
    out = b"#RZIPv" + bytes([version]) + b"#" + struct.pack("<IQ", chunk, len(data) if total is None else total)
    for at in range(0, len(data), chunk):
        packed = zlib.compress(data[at:at + chunk], 6)
        out += struct.pack("<I", len(packed)) + packed
    return out


def rastate(blocks, end=True):
    out = b"RASTATE\x01"
    for name, payload, pad in blocks:
        out += name + struct.pack("<I", len(payload)) + payload
        out += bytes([pad]) * (-len(out) % 8)
    return out + (b"END \0\0\0\0" if end else b"")


def zsnes_header(version=b"V143", byte=0x8F):
    return b"ZSNES Save State File " + version + b"\x1a" + bytes([byte])


def unrzip(data):
    if not data.startswith(b"#RZIPv"):
        return data
    total = struct.unpack("<Q", data[12:20])[0]
    out, at = b"", 20
    while len(out) < total:
        length = struct.unpack("<I", data[at:at + 4])[0]
        out += zlib.decompress(data[at + 4:at + 4 + length])
        at += 4 + length
    return out


def bsnes_mercury_states():
    """The real states' RASTATE containers, the core's state in each MEM block
    zero after its 600-byte header; {} when the states are not there."""
    files = {"performance": "perf-sram-rzip.state", "accuracy": "acc-nosram-raw.state",
             "balanced": "bal-sram-raw.state"}
    if not SHARED.is_dir():
        print(f"{SHARED} is missing: the bsnes-mercury seeds are left as they are", file=sys.stderr)
        return {}
    states = {}
    for profile, name in files.items():
        container = unrzip((SHARED / name).read_bytes())
        assert container[8:12] == b"MEM "
        size = struct.unpack("<I", container[12:16])[0]
        states[profile] = container[:16 + 600] + bytes(size - 600) + container[16 + size:]
        assert container[16:20] == b"BST1" and len(states[profile]) == len(container) and size > 600
    return states


SMALL = snapshot(ram_size=16)
BSNES = bsnes_mercury_states()
FULL = snapshot()
SEEDS = {
    "recognise": {
        "zsnes_v143": zsnes_header() + b"\0" * 36,
        "zsnes_v06": zsnes_header(b"V0.6", 0x3C) + b"\0" * 36,
        "zsnes_pre060": zsnes_header(b"V0.6", 0x3B),
        "zsnes_v144": zsnes_header(b"V144"),
        "zsnes_movie": b"ZMV\x01" + b"\0" * 60,
        "snes9x": SMALL[:64],
        "snes9x_old": b"#!snes9x:0001\n" + SMALL[14:64],
        "gzip": gzip(b"x" * 100),
        "rzip": rzip(b"x" * 100),
        "rzip_v2": b"#RZIPv\x02#" + b"\0" * 12,
        "rastate": rastate([(b"MEM ", SMALL[:40], 0)]),
        "bsnes": b"BST1" + b"\0" * 60,
        "mesen": b"MSS\x01" + b"\0" * 60,
        "zip": b"PK\x03\x04" + b"\0" * 60,
        "text": b"[Settings]\nslot=1\nname=Tessaril\n",
        "zeros": b"\0" * 100,
        "ones": b"\xff" * 100,
        "binary": bytes(range(256)),
    },
    "snes9x_snapshot": {
        "small_ram": SMALL,
        "old_magic": snapshot(ram_size=16, magic=b"#!snes9x:0001\n"),
        "dashed": snapshot(ram_size=16, dashed=True),
        "padded": snapshot(ram_size=16, padding=5),
        "cut_in_ram": snapshot(cut=400),
        "cut_in_header": SMALL[:20],
    },
    "rzip": {
        "one_chunk": rzip(SMALL),
        "chunks": rzip(bytes(range(256)) * 8, chunk=512),
        "short_last_chunk": rzip(bytes(range(200)) * 3, chunk=256),
        "chunk_size_lies": rzip(bytes(2000), chunk=4096)[:8] + struct.pack("<IQ", 64, 2000) + rzip(bytes(2000), chunk=4096)[20:],
        "declares_4gib": rzip(b"abc", total=1 << 32),
        "empty": rzip(b""),
    },
    "rastate": {
        "mem_only": rastate([(b"MEM ", SMALL, 0)]),
        "all_blocks": rastate([(b"MEM ", SMALL[:100], 0), (b"RPLY", b"r" * 13, 0), (b"ACHV", b"a" * 5, 0), (b"SCRN", b"s" * 9, 0x5A)]),
        "no_end": rastate([(b"MEM ", SMALL[:50], 0)], end=False),
        "no_mem": rastate([(b"ACHV", b"a" * 8, 0)]),
    },
    "state_container": {
        "snes9x_gzip": gzip(FULL),
        "snes9x_old_gzip_dashed": gzip(snapshot(magic=b"#!snes9x:0001\n", dashed=True)),
        "snes9x_rzip": rzip(FULL),
        "rastate_rzip": rzip(rastate([(b"MEM ", FULL, 0), (b"ACHV", b"a" * 5, 0)])),
        "rastate_rzip_small_chunks": rzip(rastate([(b"MEM ", FULL, 0)]), chunk=50000),
        # Damage beyond the party: a load refuses them, a kept copy's
        # party read (which inflates no further) does not.
        "snes9x_gzip_bad_check": gzip(FULL)[:-8] + bytes(8),
        "rastate_rzip_bad_last_chunk": rzip(rastate([(b"MEM ", FULL, 0)]), chunk=50000)[:-6] + b"\xff" * 6,
        "gzip_text": gzip(b"hello, world\n" * 10),
        "gzip_cut": gzip(FULL)[:100],
        "rastate_small": rastate([(b"MEM ", SMALL, 0)]),
    },
}

if BSNES:
    def core(profile):
        size = struct.unpack("<I", BSNES[profile][12:16])[0]
        return BSNES[profile][16:16 + size]

    def sized(length, start):
        """A bsnes_mercury input: the state's length in three bytes, then its first bytes."""
        return struct.pack("<I", length)[:3] + start

    header = core("accuracy")[:600]
    SEEDS["recognise"]["bsnes_mercury"] = header[:64]
    SEEDS["recognise"]["bsnes_v26"] = b"BST1\x1a\0\0\0" + header[8:64]
    SEEDS["bsnes_mercury"] = {p: sized(len(core(p)), core(p)[:600]) for p in BSNES}
    SEEDS["bsnes_mercury"]["special_chip"] = sized(len(core("accuracy")) + 1000, header)
    for profile in BSNES:
        SEEDS["state_container"][f"bsnes_mercury_{profile}_rzip"] = rzip(BSNES[profile])

for target, seeds in SEEDS.items():
    folder = ROOT / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)
