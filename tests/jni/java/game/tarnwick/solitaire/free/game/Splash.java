package tarnwick.solitaire.free.game;

/** The loading screen's native, as the Android host declares it. */
public final class Splash {
    private Splash() {}

    public static native void initCards();
}
