#!/usr/bin/env python3
"""Makes coastlines.bin, the map's coastlines, from Natural Earth's 1:50 million coastline.

Natural Earth's vector data are in the public domain. Debian ships them, as GNU R's lazy-load
database, in the package r-cran-rnaturalearthdata; this reads that database with the standard
library alone, so that no R is needed:

    apt-get download r-cran-rnaturalearthdata
    dpkg-deb -x r-cran-rnaturalearthdata_*.deb /tmp/rne
    data/map/coastlines.py /tmp/rne/usr/lib/R/site-library/rnaturalearthdata/data \\
        data/map/coastlines.bin

coastlines.bin, big-endian: "KCL1", the number of lines (uint32), then each line as its number
of points (uint32) and the points as longitude and latitude in hundredths of a degree (int16).
"""
import gzip
import lzma
import struct
import sys
import zlib

NIL, REF, SYMBOL, PAIRS, CLOSURE, ENV, PROMISE, LANG, CHARS = 254, 255, 1, 2, 3, 4, 5, 6, 9
LOGICALS, INTS, REALS, STRINGS, LIST, EXPRS, S4, RAW = 10, 13, 14, 16, 19, 20, 25, 24
SPECIAL_ENVS = (253, 242, 241, 251)  # global, empty, base environments, missing argument
PACKAGE_ENVS = (250, 249, 247)  # package, namespace, persistent: a name list
ATTR_PAIRS = (17, 239, 240)  # dotted pairs and attribute lists written as pair lists


class Unserializer:
    """R's XDR serialisation (versions 2 and 3), enough of it for data objects."""

    def __init__(self, data):
        if data[:2] != b"X\n":
            raise ValueError("not an XDR stream")
        self.data, self.at, self.refs = data, 2, []
        version = self.int()
        self.at += 8
        if version == 3:
            length = self.int()  # of the native encoding's name
            self.at += length

    def int(self):
        (value,) = struct.unpack_from(">i", self.data, self.at)
        self.at += 4
        return value

    def array(self, code, size, count):
        values = struct.unpack_from(">%d%s" % (count, code), self.data, self.at)
        self.at += size * count
        return list(values)

    def item(self):
        flags = self.int()
        kind, has_attr, has_tag = flags & 0xFF, flags & (1 << 9), flags & (1 << 10)
        if kind == NIL or kind in SPECIAL_ENVS:
            return None
        if kind == REF:
            return self.refs[(flags >> 8) - 1]
        if kind == SYMBOL:
            name = self.item()
            self.refs.append(name)
            return name
        if kind == CHARS:
            length = self.int()
            if length == -1:
                return None
            text = self.data[self.at : self.at + length].decode("latin-1")
            self.at += length
            return text
        if kind in (PAIRS, LANG, CLOSURE, PROMISE) or kind in ATTR_PAIRS:
            attributes = self.item() if has_attr else None
            tag = self.item() if has_tag else None
            head, rest = self.item(), self.item()
            return {"pairs": [(tag, head)] + (rest["pairs"] if isinstance(rest, dict) and "pairs" in rest else []),
                    "attributes": attributes}
        if kind == ENV:
            self.int()
            environment = {}
            self.refs.append(environment)
            for _ in range(4):
                self.item()
            return environment
        if kind in PACKAGE_ENVS:
            self.int()
            names = [self.item() for _ in range(self.int())]
            self.refs.append(names)
            return names
        if kind == S4:
            values = None
        elif kind in (LOGICALS, INTS):
            values = self.array("i", 4, self.int())
        elif kind == REALS:
            values = self.array("d", 8, self.int())
        elif kind in (STRINGS, LIST, EXPRS):
            values = [self.item() for _ in range(self.int())]
        elif kind == RAW:
            length = self.int()
            values = self.data[self.at : self.at + length]
            self.at += length
        else:
            raise ValueError("R type %d at byte %d" % (kind, self.at))
        return {"kind": kind, "values": values, "attributes": self.item() if has_attr else None}


def attributes(item):
    found = item.get("attributes") if isinstance(item, dict) else None
    return dict(found["pairs"]) if found else {}


def database_object(folder, name):
    """One object of a lazy-load database (Rdata.rdx, Rdata.rdb)."""
    index = Unserializer(gzip.decompress(open(folder + "/Rdata.rdx", "rb").read())).item()
    parts = attributes(index)["names"]["values"]
    variables = index["values"][parts.index("variables")]
    names = attributes(variables)["names"]["values"]
    offset, length = (int(v) for v in variables["values"][names.index(name)]["values"])
    with open(folder + "/Rdata.rdb", "rb") as database:
        database.seek(offset)
        chunk = database.read(length)
    # Four bytes of length, then a type byte: "Z" is xz (LZMA2, R's preset 9e, raw), else zlib.
    if chunk[4:5] == b"Z":
        filters = [{"id": lzma.FILTER_LZMA2, "preset": 9 | lzma.PRESET_EXTREME}]
        data = lzma.decompress(chunk[5:], format=lzma.FORMAT_RAW, filters=filters)
    else:
        data = zlib.decompress(chunk[4:])
    return Unserializer(data).item()


def coordinate_matrices(item, found):
    """The n x 2 matrices of longitude and latitude (a Line's coords), in the object's order."""
    if isinstance(item, list):
        for value in item:
            coordinate_matrices(value, found)
        return found
    if not isinstance(item, dict):
        return found
    dim = attributes(item).get("dim")
    if item.get("kind") == REALS and dim and dim["values"][1] == 2 and "dimnames" not in attributes(item):
        rows = dim["values"][0]
        found.append(list(zip(item["values"][:rows], item["values"][rows:])))
    if isinstance(item.get("values"), list):
        coordinate_matrices(item["values"], found)
    for _, value in item.get("pairs", []):
        coordinate_matrices(value, found)
    if item.get("attributes"):
        coordinate_matrices(item["attributes"], found)
    return found


def main(folder, output):
    lines = [line for line in coordinate_matrices(database_object(folder, "coastline50"), []) if len(line) > 1]
    out = [b"KCL1", struct.pack(">I", len(lines))]
    for line in lines:
        out.append(struct.pack(">I", len(line)))
        for longitude, latitude in line:
            if not (-180 <= longitude <= 180 and -90 <= latitude <= 90):
                raise ValueError("not a longitude and latitude: %r" % ((longitude, latitude),))
            out.append(struct.pack(">hh", round(longitude * 100), round(latitude * 100)))
    open(output, "wb").write(b"".join(out))
    print("%d lines, %d points" % (len(lines), sum(len(line) for line in lines)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
