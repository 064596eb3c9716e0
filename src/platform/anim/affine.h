#pragma once
// A 2D affine transform in screen axes (y grows downward). Rotations are in degrees and a
// positive angle turns counter-clockwise on screen, the renderer's draw-angle convention.
namespace br::anim {

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1;  ///< linear part (columns (a, b) and (c, d))
  double tx = 0, ty = 0;              ///< translation in pixels

  /// Translate × rotate × scale: scale first, then turn by `degrees`, then move to (x, y).
  static Affine from_parts(double x, double y, double degrees, double scale_x, double scale_y);

  /// This transform applied after `inner` (inner first).
  Affine operator*(const Affine& inner) const;
  /// Where the point (x, y) lands; writes the result into out_x, out_y.
  void apply(double x, double y, double& out_x, double& out_y) const;

  /// Turn of the x axis in degrees, counter-clockwise positive, in (-180, 180].
  double rotation() const;
  /// Length of the transformed x axis.
  double scale_x() const;
  /// Signed scale along the turned y axis (negative when the transform mirrors).
  double scale_y() const;
};

}  // namespace br::anim
