# Writes the SVG sources of the race world pictures (data/images/world, data/images/roads and
# the countdown) and their images.json settings. Run: python3 data/images/world/generator/gen.py
import sys, json; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lib, parallax, roads, objects, decor, extra
world = {}
world.update(parallax.main()); world.update(objects.main()); world.update(decor.main()); world.update(extra.main())
r = roads.main()
def dump(path, d):
    lines = [f'  "{k}": {json.dumps(v)}' for k, v in sorted(d.items())]
    open(path, "w").write("{\n" + ",\n".join(lines) + "\n}\n")
dump(lib.ROOT + "/world/images.json", world); dump(lib.ROOT + "/roads/images.json", r)
print(len(lib.written), "files")
