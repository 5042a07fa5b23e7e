"""How sharp the run screen's middle picture is on a dense screen: the shown picture, cut out
of a screenshot, against the picture generator's drawing of it at the size it is shown at
(and, to show the measure tells the two apart, against the 1:1 picture enlarged as plain
scaling would). ImageMagick does the pixel work."""
import os
import subprocess

from harness import BIN_DIR

GENERATOR = os.path.join(BIN_DIR, "..", "tools", "picture-generator", "picture-generator")
# The middle picture's place in the class-1024 working area: the answer area (778 x 575)
# centred in 1024 x 768, the picture at (262, 195) inside it.
MIDDLE_IN_WORKING_AREA = ((1024 - 778) // 2 + 262, (768 - 575) // 2 + 195)
# A pixel differs when one of its channels is more than this share of the full range off.
FUZZ = "2%"


def draw(folder, item, scale, name):
    """The generator's drawing of picture `item` of the German class-1024 list at `scale`."""
    path = os.path.join(folder, name)
    subprocess.run([GENERATOR, "--draw", "1024", "de", "haupt", str(item), repr(float(scale)), path], check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return path


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], stdout=subprocess.PIPE, check=True)
    w, h = out.stdout.decode().split()
    return int(w), int(h)


def differing_share(a, b):
    """Share of the pixels of two pictures of one size that differ by more than FUZZ."""
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", FUZZ, a, b, "null:"], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    count = float(r.stderr.decode().split()[0])
    w, h = size_of(a)
    return count / (w * h)


def best_share(shot, reference, expected_at, folder, search=3):
    """The smallest differing share of `reference` against the screenshot cut at any place
    within `search` pixels of `expected_at` (the picture's place in device pixels is rounded)."""
    w, h = size_of(reference)
    # The neighbourhood first, so that each try cuts from a small picture.
    near = os.path.join(folder, "near.png")
    x0, y0 = expected_at[0] - search, expected_at[1] - search
    subprocess.run(["convert", shot, "-crop", f"{w + 2 * search}x{h + 2 * search}+{x0}+{y0}", "+repage", near],
                   check=True)
    best = None
    for dy in range(-search, search + 1):
        for dx in range(-search, search + 1):
            x, y = expected_at[0] + dx, expected_at[1] + dy
            cut = os.path.join(folder, "cut.png")
            subprocess.run(["convert", near, "-crop", f"{w}x{h}+{x - x0}+{y - y0}", "+repage", cut], check=True)
            share = differing_share(cut, reference)
            if best is None or share < best[0]:
                best = (share, (x, y))
    return best


def middle_picture_shares(shot, picture, scale, area_origin, folder):
    """(share against the drawing at the shown size, share against the enlarged 1:1 picture)
    for the middle picture `picture` of a screenshot whose working area starts at
    `area_origin` (device pixels) and is shown `scale` times its size."""
    sharp = draw(folder, picture, scale, "sharp.png")
    plain_source = draw(folder, picture, 1.0, "plain-1x.png")
    w, h = size_of(sharp)
    plain = os.path.join(folder, "plain.png")
    subprocess.run(["convert", plain_source, "-filter", "point", "-resize", f"{w}x{h}!", plain], check=True)
    expected = (area_origin[0] + round(MIDDLE_IN_WORKING_AREA[0] * scale),
                area_origin[1] + round(MIDDLE_IN_WORKING_AREA[1] * scale))
    sharp_share, at = best_share(shot, sharp, expected, folder)
    plain_share, _ = best_share(shot, plain, at, folder, search=1)
    return sharp_share, plain_share


def assert_middle_picture_sharp(shot, picture, scale, area_origin, folder):
    """The middle picture of the screenshot is the drawing at the shown size but for a few edge
    pixels, and not the enlarged 1:1 picture, which differs along every edge and every letter."""
    sharp, plain = middle_picture_shares(shot, picture, scale, area_origin, folder)
    print(f"  middle picture {picture} at scale {scale:g}: {sharp:.2%} of its pixels differ from the "
          f"drawing at that size, {plain:.2%} from the enlarged 1:1 picture")
    assert sharp < 0.01 < plain, (sharp, plain)
