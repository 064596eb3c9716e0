"""What the picture generators (<folder>/generate.py) share: gathering one image folder's
pictures and their image settings, writing them as the atlas builder reads them, and loading
another folder's generator for its palette and drawing helpers."""
import importlib.util
import json
import os

IMAGES = os.path.dirname(os.path.abspath(__file__))


def load_generator(name, folder):
    """The generator of data/images/<folder> as a module called `name` (its pictures are
    gathered but not written: that happens only when it runs as a script)."""
    spec = importlib.util.spec_from_file_location(name, os.path.join(IMAGES, folder, "generate.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def number(v):
    """A number as short SVG text: at most two decimals, no trailing zeros."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg_with_comment(w, h, body, comment):
    """An SVG document of w x h design pixels that says what it shows in a comment."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{number(w)}" height="{number(h)}" '
            f'viewBox="0 0 {number(w)} {number(h)}">\n  <!-- {comment} -->\n{body}\n</svg>\n')


def write_text(path, text):
    """Writes a generated file, making its folder first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def write_json(path, data, sort_keys=False):
    """Writes data as JSON indented by one space, ending in a newline."""
    write_text(path, json.dumps(data, indent=1, sort_keys=sort_keys) + "\n")


def write_folder(root, pictures, settings):
    """Writes one image folder: a picture of one frame as <name>.svg, one of several frames as
    <name>/<i>.svg, and the folder's image settings as images.json."""
    os.makedirs(root, exist_ok=True)
    for name, frames in pictures.items():
        if len(frames) == 1:
            with open(os.path.join(root, name + ".svg"), "w") as out:
                out.write(frames[0])
        else:
            os.makedirs(os.path.join(root, name), exist_ok=True)
            for i, text in enumerate(frames):
                with open(os.path.join(root, name, f"{i}.svg"), "w") as out:
                    out.write(text)
    write_json(os.path.join(root, "images.json"), dict(sorted(settings.items())))


class PictureFolder:
    """The pictures of one image folder, by name, each a list of frame SVG texts, and the
    settings the atlas builder reads for them (see ../../tools/atlas/README.md)."""

    def __init__(self):
        self.pictures = {}
        self.settings = {}

    def put(self, name, *frames, origin=None, mask=False, scale=None, file=None):
        self.pictures[name] = list(frames)
        entry = {}
        if origin is not None:
            entry["origin"] = [origin[0], origin[1]]
        if mask:
            entry["mask"] = True
        if scale is not None:
            entry["scale"] = scale
        if file is not None:
            entry["file"] = file
        if entry:
            self.settings[name] = entry

    def write(self, root):
        write_folder(root, self.pictures, self.settings)
