package tarnwick.solitaire.free.game;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

/** Calls the game's natives from Java threads of its own, as the host's threads do. */
public final class HostThreads {
    private HostThreads() {}

    /** Loads the game's natives. */
    public static void load(String library) {
        System.loadLibrary(library);
    }

    /**
     * One thread for each row of products, all at once: each thread reports its products in turn,
     * each again until the game answers that it stored it, as the host does with a purchase it keeps.
     * Answers how many reports the game refused.
     */
    public static int reportPurchases(int[][] productsOfThreads) throws InterruptedException {
        AtomicInteger refused = new AtomicInteger();
        runAll(productsOfThreads.length, t -> {
            for (int product : productsOfThreads[t]) {
                while (!Game.notifyItemBought(product)) {
                    refused.incrementAndGet();
                    Thread.yield();
                }
            }
        });
        return refused.get();
    }

    /** Video reports from `threads` threads at once: `rounds` of a status and a watched video each. */
    public static void reportVideos(int threads, int rounds) throws InterruptedException {
        runAll(threads, t -> {
            for (int i = 0; i < rounds; ++i) {
                Game.sendVideoStatus((t + i) % 3);
                Game.sendVideoWatched();
            }
        });
    }

    /** One video status, reported from a Java thread. */
    public static void reportVideoStatus(int s) throws InterruptedException {
        runAll(1, t -> Game.sendVideoStatus(s));
    }

    /** The loading screen's call, from a Java thread. */
    public static void initCards() throws InterruptedException {
        runAll(1, t -> Splash.initCards());
    }

    private interface Body {
        void run(int thread);
    }

    /** Runs `body` on `count` threads started together; rethrows what one of them threw. */
    private static void runAll(int count, Body body) throws InterruptedException {
        List<Thread> threads = new ArrayList<>();
        List<Throwable> thrown = new ArrayList<>();
        for (int t = 0; t < count; ++t) {
            final int index = t;
            Thread thread = new Thread(() -> body.run(index), "host-" + t);
            thread.setUncaughtExceptionHandler((th, e) -> {
                synchronized (thrown) {
                    thrown.add(e);
                }
            });
            threads.add(thread);
        }
        for (Thread thread : threads) thread.start();
        for (Thread thread : threads) thread.join();
        if (!thrown.isEmpty()) throw new IllegalStateException("a host thread failed", thrown.get(0));
    }
}
