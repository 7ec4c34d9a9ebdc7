package tarnwick.solitaire.free.game;

/** The game's natives for the host's reports, as the Android host declares them. */
public final class Game {
    private Game() {}

    public static native void sendVideoStatus(int s);

    public static native void sendVideoWatched();

    /** True once the purchase is stored; false: keep it and report it again. */
    public static native boolean notifyItemBought(int k);
}
