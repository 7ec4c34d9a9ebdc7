package tarnwick.solitaire.free.game;

import java.util.ArrayList;
import java.util.List;

/** The host's side of the bridge as the JVM tests see it: records each call it is sent. */
public final class CJni {
    /** A text the host refuses by throwing, as a failing host method would. */
    public static final String THROWN = "the host throws";

    private static final List<String> calls = new ArrayList<>();

    private CJni() {}

    public static synchronized void qorvexSendMessage(int code) {
        calls.add("message " + code);
    }

    public static void sendStatistics(String name) {
        record("statistics ", name);
    }

    public static void openUrl(String url) {
        record("url ", url);
    }

    /** The calls recorded since the last take, oldest first. */
    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    private static synchronized void record(String kind, String text) {
        if (text.equals(THROWN)) throw new IllegalStateException("the host refused " + kind);
        calls.add(kind + text);
    }
}
