# Prints the first sheet of an .xlsx as JSON: one list per row of cells {"v": value, "fmt": number format,
# "bold": bool, "fill": ARGB or null}, read straight from the file's XML (no office program involved).
import json, re, sys, zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


with zipfile.ZipFile(sys.argv[1]) as z:
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    styles = ET.fromstring(z.read("xl/styles.xml"))
    codes = {int(f.get("numFmtId")): f.get("formatCode") for f in styles.findall("m:numFmts/m:numFmt", NS)}
    bold_fonts = [f.find("m:b", NS) is not None for f in styles.findall("m:fonts/m:font", NS)]
    fills = []
    for f in styles.findall("m:fills/m:fill", NS):
        fg = f.find("m:patternFill/m:fgColor", NS)
        fills.append(fg.get("rgb") if fg is not None else None)
    xfs = [(int(x.get("numFmtId", 0)), int(x.get("fontId", 0)), int(x.get("fillId", 0)))
           for x in styles.findall("m:cellXfs/m:xf", NS)]
    sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    rows = []
    for row in sheet.findall("m:sheetData/m:row", NS):
        cells = []
        for c in row.findall("m:c", NS):
            i = column_index(c.get("r"))
            while len(cells) < i:
                cells.append(None)
            kind = c.get("t")
            if kind == "s":
                value = shared[int(c.find("m:v", NS).text)]
            elif kind == "inlineStr":
                value = "".join(t.text or "" for t in c.iter("{%s}t" % NS["m"]))
            else:
                v = c.find("m:v", NS)
                value = v.text if v is not None else ""
            fmt_id, font_id, fill_id = xfs[int(c.get("s", 0))]
            cells.append({"v": value, "fmt": codes.get(fmt_id, str(fmt_id)), "bold": bold_fonts[font_id],
                          "fill": fills[fill_id] if fill_id < len(fills) else None})
        rows.append(cells)
    widths = {int(col.get("min")) - 1: float(col.get("width")) for col in sheet.findall("m:cols/m:col", NS)}
    print(json.dumps({"rows": rows, "widths": widths}))
