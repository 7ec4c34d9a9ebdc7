// The rows of the text table. Each row is one block with its twelve languages side by side, in the
// order of I18N::Language, so that a translator reads a row whole; the lookup's own layout (eleven
// columns, with Italian in an array of its own) is built from them once.

#include <cstddef>

#include "common/i18n.h"

namespace {

using RowTexts = std::array<const char*, I18N::kLanguageCount>;

// English, Portuguese, Spanish, French, Arabic, Japanese, German, Korean, Hindi, Chinese (traditional),
// Russian, Italian.
constexpr std::array<RowTexts, I18N::kFilledRowCount> kRows = {{
    // 0: the lives counter when every life is there
    {"Full", "Cheio", "lleno", "Plein", "كامل", "フル", "Voll", "가득 찬", "पूर्ण", "充滿", "полный", "Pieno"},
    // 1: the level target panel's title
    {"Level", "Nível", "Nivel", "Niveau", "المستوى", "レベル", "Level", "레벨", "स्तर", "關卡", "Уровень",
     "Livello"},
    // 2: the first goal, before the star score ("1.Earn 1200 points")
    {"1.Earn", "1.Ganhe", "1.Consigue", "1.Gagnez", "1.اجمع", "1.獲得", "1.Erziele", "1.획득", "1.कमाएँ",
     "1.獲得", "1.Наберите", "1.Guadagna"},
    // 3: after the star score
    {"points", "pontos", "puntos", "points", "نقطة", "ポイント", "Punkte", "점", "अंक", "分", "очков",
     "punti"},
    // 4: the second goal
    {"2.Remove all cards", "2.Remova todas as cartas", "2.Retira todas las cartas",
     "2.Retirez toutes les cartes", "2.أزل جميع الأوراق", "2.すべてのカードを取り除く",
     "2.Entferne alle Karten", "2.모든 카드 제거", "2.सभी पत्ते हटाएँ", "2.移除所有紙牌", "2.Уберите все карты",
     "2.Rimuovi tutte le carte"},
    // 5: the Play button
    {"Play", "Jogar", "Jugar", "Jouer", "العب", "プレイ", "Spielen", "플레이", "खेलें", "開始", "Играть",
     "Gioca"},
    // 6: the score caption
    {"Score", "Pontuação", "Puntuación", "Score", "النتيجة", "スコア", "Punkte", "점수", "स्कोर", "分數",
     "Очки", "Punteggio"},
    // 7: the Quit button
    {"Quit", "Sair", "Salir", "Quitter", "خروج", "終了", "Beenden", "종료", "बाहर निकलें", "退出", "Выход",
     "Esci"},
    // 8: the achievements title
    {"Achievements", "Conquistas", "Logros", "Succès", "الإنجازات", "実績", "Erfolge", "업적", "उपलब्धियाँ",
     "成就", "Достижения", "Obiettivi"},
    // 9: the bonus note of a first purchase
    {"for the first\npurchase", "na primeira\ncompra", "en la primera\ncompra", "pour le premier\nachat",
     "عند أول\nعملية شراء", "初回\n購入時", "beim ersten\nKauf", "첫\n구매 시", "पहली\nख़रीदारी पर",
     "首次\n購買", "за первую\nпокупку", "per il primo\nacquisto"},
    // 10: the achievements counted in levels
    {"Levels", "Níveis", "Niveles", "Niveaux", "المستويات", "レベル", "Level", "레벨", "स्तर", "關卡",
     "Уровни", "Livelli"},
    // 11: achievement: five pairs within five seconds
    {"5 pairs in 5 \nseconds removed", "Remova 5 pares\nem 5 segundos", "Retira 5 parejas\nen 5 segundos",
     "5 paires retirées\nen 5 secondes", "أزل 5 أزواج\nفي 5 ثوانٍ", "5秒で\n5ペア消す",
     "5 Paare in\n5 Sekunden entfernt", "5초 안에\n5쌍 제거", "5 सेकंड में\n5 जोड़े हटाएँ", "5秒內\n消除5對",
     "Убрать 5 пар\nза 5 секунд", "5 coppie rimosse\nin 5 secondi"},
    // 12 to 15: achievements: same-colour matches over the profile
    {"20 color\nmatches", "20 pares da\nmesma cor", "20 parejas del\nmismo color",
     "20 paires de\nmême couleur", "20 مطابقة\nلونية", "同じ色で\n20回マッチ", "20 Farb-\npaare",
     "같은 색\n20회 매치", "20 रंग\nमिलान", "同色配對\n20次", "20 пар\nодного цвета",
     "20 coppie\ndello stesso colore"},
    {"50 color\nmatches", "50 pares da\nmesma cor", "50 parejas del\nmismo color",
     "50 paires de\nmême couleur", "50 مطابقة\nلونية", "同じ色で\n50回マッチ", "50 Farb-\npaare",
     "같은 색\n50회 매치", "50 रंग\nमिलान", "同色配對\n50次", "50 пар\nодного цвета",
     "50 coppie\ndello stesso colore"},
    {"100 color\nmatches", "100 pares da\nmesma cor", "100 parejas del\nmismo color",
     "100 paires de\nmême couleur", "100 مطابقة\nلونية", "同じ色で\n100回マッチ", "100 Farb-\npaare",
     "같은 색\n100회 매치", "100 रंग\nमिलान", "同色配對\n100次", "100 пар\nодного цвета",
     "100 coppie\ndello stesso colore"},
    {"500 color\nmatches", "500 pares da\nmesma cor", "500 parejas del\nmismo color",
     "500 paires de\nmême couleur", "500 مطابقة\nلونية", "同じ色で\n500回マッチ", "500 Farb-\npaare",
     "같은 색\n500회 매치", "500 रंग\nमिलान", "同色配對\n500次", "500 пар\nодного цвета",
     "500 coppie\ndello stesso colore"},
    // 16: achievement: clear a level without turning the stock
    {"Don't touch\nthe deck", "Não toque\nno baralho", "No toques\nel mazo", "Ne touchez pas\nla pioche",
     "لا تلمس\nالرزمة", "山札に\n触れない", "Stapel nicht\nberühren", "덱을\n건드리지 마세요", "डेक को\nन छुएँ",
     "不要碰\n牌堆", "Не трогайте\nколоду", "Non toccare\nil mazzo"},
    // 17: achievement: ten levels without boosters
    {"Complete 10 levels\nwithout power-ups", "Complete 10 níveis\nsem reforços",
     "Completa 10 niveles\nsin potenciadores", "Terminez 10 niveaux\nsans bonus",
     "أكمل 10 مستويات\nدون معززات", "アイテムなしで\n10レベルクリア", "10 Level ohne\nBooster schaffen",
     "아이템 없이\n10레벨 완료", "बिना पावर-अप के\n10 स्तर पूरे करें", "不使用道具\n完成10關",
     "Пройдите 10 уровней\nбез бонусов", "Completa 10 livelli\nsenza potenziamenti"},
    // 18: an achievement reached and collected
    {"Completed", "Concluído", "Completado", "Terminé", "مكتمل", "達成", "Abgeschlossen", "완료", "पूरा हुआ",
     "已完成", "Выполнено", "Completato"},
    // 19: before an achievement's coins
    {"reward:", "recompensa:", "recompensa:", "récompense :", "المكافأة:", "報酬:", "Belohnung:", "보상:",
     "इनाम:", "獎勵:", "награда:", "ricompensa:"},
    // 20: an achievement reached, not yet collected
    {"Completed!", "Concluído!", "¡Completado!", "Terminé !", "اكتمل!", "達成！", "Geschafft!", "완료!",
     "पूरा हुआ!", "完成！", "Выполнено!", "Completato!"},
    // 21: the achievement's collect button
    {"receive", "receber", "recibir", "recevoir", "استلام", "受け取る", "erhalten", "받기", "प्राप्त करें",
     "領取", "получить", "ricevi"},
    // 22: the notice of a booster not yet unlocked
    {"This booster is locked!\nKeep playing to unlock it!",
     "Este reforço está bloqueado!\nContinue jogando para desbloqueá-lo!",
     "¡Este potenciador está bloqueado!\n¡Sigue jugando para desbloquearlo!",
     "Ce bonus est verrouillé !\nContinuez à jouer pour le débloquer !",
     "هذا المعزز مقفل!\nواصل اللعب لفتحه!", "このブースターはロック中！\nプレイを続けて解除しよう！",
     "Dieser Booster ist gesperrt!\nSpiel weiter, um ihn freizuschalten!",
     "이 부스터는 잠겨 있습니다!\n계속 플레이해서 잠금 해제하세요!",
     "यह बूस्टर लॉक है!\nइसे अनलॉक करने के लिए खेलते रहें!", "此道具尚未解鎖！\n繼續遊戲即可解鎖！",
     "Этот бонус заблокирован!\nИграйте дальше, чтобы открыть его!",
     "Questo potenziamento è bloccato!\nContinua a giocare per sbloccarlo!"},
    // 23: the notice's button
    {"ok", "OK", "Vale", "OK", "حسنًا", "OK", "OK", "확인", "ठीक है", "確定", "ОК", "OK"},
    // 24 to 29: the pre-level boosters, name and what it does
    {"Turnover", "Virada", "Vuelta", "Tour", "قلب", "めくり直し", "Umdrehen", "덱 넘기기", "पलटाव", "翻牌",
     "Переворот", "Giro"},
    {"Adds an additional turnover", "Adiciona uma virada extra", "Añade una vuelta extra",
     "Ajoute un tour supplémentaire", "يضيف قلبة إضافية", "めくり直しが1回増える",
     "Gibt ein zusätzliches Umdrehen", "덱 넘기기 1회 추가", "एक अतिरिक्त पलटाव जोड़ता है", "增加一次翻牌機會",
     "Добавляет ещё один переворот", "Aggiunge un giro in più"},
    {"Reserve", "Reserva", "Reserva", "Réserve", "احتياطي", "リザーブ", "Reserve", "예비 칸", "रिज़र्व",
     "備用格", "Резерв", "Riserva"},
    {"Adds an additional reserve", "Adiciona uma reserva extra", "Añade una reserva extra",
     "Ajoute une réserve supplémentaire", "يضيف خانة احتياطية إضافية", "リザーブが1つ増える",
     "Gibt ein zusätzliches Reservefeld", "예비 칸 1개 추가", "एक अतिरिक्त रिज़र्व जोड़ता है", "增加一個備用格",
     "Добавляет ещё один резерв", "Aggiunge una riserva in più"},
    {"Joker", "Curinga", "Comodín", "Joker", "جوكر", "ジョーカー", "Joker", "조커", "जोकर", "鬼牌", "Джокер",
     "Jolly"},
    {"Adds 2 jokers to the deck", "Adiciona 2 curingas ao baralho", "Añade 2 comodines al mazo",
     "Ajoute 2 jokers au paquet", "يضيف 2 جوكر إلى الرزمة", "山札にジョーカーを2枚追加",
     "Fügt dem Stapel 2 Joker hinzu", "덱에 조커 2장 추가", "डेक में 2 जोकर जोड़ता है", "在牌堆中加入2張鬼牌",
     "Добавляет в колоду 2 джокера", "Aggiunge 2 jolly al mazzo"},
    // 30: the coin page's title
    {"Add Coins", "Adicionar moedas", "Añadir monedas", "Ajouter des pièces", "أضف عملات", "コインを追加",
     "Münzen hinzufügen", "코인 추가", "सिक्के जोड़ें", "增加金幣", "Добавить монеты", "Aggiungi monete"},
    // 31 to 36: the coin packs of the store, largest first
    {"Champion's Reserve", "Reserva do Campeão", "Reserva del campeón", "Réserve du champion", "خزينة البطل",
     "チャンピオンの蓄え", "Schatz des Champions", "챔피언의 비축금", "चैंपियन का ख़ज़ाना", "冠軍的儲備",
     "Запас чемпиона", "Riserva del campione"},
    {"Lots and Lots of Coins", "Montes e montes de moedas", "Montones de monedas", "Des tonnes de pièces",
     "عملات كثيرة جدًا", "コインがどっさり", "Jede Menge Münzen", "엄청 많은 코인", "ढेरों ढेर सिक्के", "超多金幣",
     "Горы монет", "Montagne di monete"},
    {"Lots of coins", "Muitas moedas", "Muchas monedas", "Plein de pièces", "عملات كثيرة", "たくさんのコイン",
     "Viele Münzen", "많은 코인", "ढेर सारे सिक्के", "大量金幣", "Много монет", "Tante monete"},
    {"I'm rich!", "Estou rico!", "¡Soy rico!", "Je suis riche !", "أنا غني!", "大金持ち！", "Ich bin reich!",
     "부자가 됐어!", "मैं अमीर हूँ!", "我發財了！", "Я богат!", "Sono ricco!"},
    {"Full Purse", "Bolsa cheia", "Bolsa llena", "Bourse pleine", "محفظة ممتلئة", "満タンの財布",
     "Volle Börse", "가득 찬 지갑", "भरा बटुआ", "滿滿錢包", "Полный кошелёк", "Borsa piena"},
    {"Pocket Money", "Trocados", "Dinero de bolsillo", "Argent de poche", "مصروف الجيب", "おこづかい",
     "Taschengeld", "용돈", "जेब ख़र्च", "零用錢", "Карманные деньги", "Paghetta"},
    // 37: after a coin amount
    {"coins", "moedas", "monedas", "pièces", "عملات", "コイン", "Münzen", "코인", "सिक्के", "金幣", "монет",
     "monete"},
    // 38: the store's title
    {"Store", "Loja", "Tienda", "Boutique", "المتجر", "ショップ", "Shop", "상점", "स्टोर", "商店", "Магазин",
     "Negozio"},
    // 39 to 44: the booster packs of the store
    {"Ace in The Hole", "Ás na manga", "As en la manga", "Atout caché", "الورقة الرابحة", "奥の手",
     "Ass im Ärmel", "비장의 카드", "तुरुप का इक्का", "王牌在手", "Туз в рукаве", "Asso nella manica"},
    {"Shuffle Up", "Embaralhe!", "¡A barajar!", "On mélange !", "اخلط الأوراق", "シャッフルしよう",
     "Mischen!", "섞어 보자", "फेंटो!", "洗牌囉", "Перемешаем!", "Mescoliamo!"},
    {"Ouch!", "Ai!", "¡Ay!", "Aïe !", "آخ!", "イタッ！", "Autsch!", "아야!", "उफ़!", "哎呀！", "Ой!", "Ahi!"},
    {"Pack of Jokers", "Pacote de curingas", "Paquete de comodines", "Lot de jokers", "حزمة جوكر",
     "ジョーカーパック", "Joker-Paket", "조커 팩", "जोकर पैक", "鬼牌包", "Набор джокеров",
     "Pacchetto di jolly"},
    {"Reshuffle fund", "Reserva de embaralhadas", "Fondo de barajadas", "Réserve de mélanges", "رصيد الخلط",
     "シャッフル基金", "Mischvorrat", "셔플 비축", "फेंटने का भंडार", "洗牌基金", "Запас перемешиваний",
     "Scorta di mescolate"},
    {"Insurance", "Seguro", "Seguro", "Assurance", "تأمين", "保険", "Versicherung", "보험", "बीमा", "保險",
     "Страховка", "Assicurazione"},
    // 45 to 47: what a booster pack holds
    {"Jokers", "Curingas", "Comodines", "Jokers", "جوكر", "ジョーカー", "Joker", "조커", "जोकर", "鬼牌",
     "Джокеры", "Jolly"},
    {"Reshuffles", "Embaralhadas", "Barajadas", "Mélanges", "مرات الخلط", "シャッフル", "Mischen", "셔플",
     "फेंटना", "洗牌", "Перемешивания", "Mescolate"},
    {"Undo", "Desfazer", "Deshacer", "Annuler", "تراجع", "元に戻す", "Zurück", "되돌리기", "पूर्ववत करें", "復原",
     "Отмена", "Annulla"},
    // 48: the settings title
    {"Options", "Opções", "Opciones", "Options", "الخيارات", "オプション", "Optionen", "옵션", "विकल्प",
     "選項", "Настройки", "Opzioni"},
    // 49 to 52: the buy-lives dialog
    {"Buy lives", "Comprar vidas", "Comprar vidas", "Acheter des vies", "شراء أرواح", "ライフを購入",
     "Leben kaufen", "생명 구매", "जीवन ख़रीदें", "購買生命", "Купить жизни", "Compra vite"},
    {"Buy lives to continue playing\nthe game", "Compre vidas para continuar\njogando",
     "Compra vidas para seguir\njugando", "Achetez des vies pour continuer\nà jouer",
     "اشترِ أرواحًا لمواصلة\nاللعب", "ライフを購入して\nプレイを続けよう", "Kaufe Leben, um weiter\nzu spielen",
     "생명을 구매하고\n계속 플레이하세요", "खेलना जारी रखने के लिए\nजीवन ख़रीदें", "購買生命\n繼續遊戲",
     "Купите жизни, чтобы\nпродолжить игру", "Compra vite per continuare\na giocare"},
    {"Next Life in", "Próxima vida em", "Próxima vida en", "Prochaine vie dans", "الروح التالية بعد",
     "次のライフまで", "Nächstes Leben in", "다음 생명까지", "अगला जीवन", "下一條生命",
     "Следующая жизнь через", "Prossima vita tra"},
    {"Refill", "Recarregar", "Recargar", "Recharger", "إعادة الملء", "回復", "Auffüllen", "충전", "फिर से भरें",
     "補滿", "Пополнить", "Ricarica"},
    // 53 to 56: the rating prompt; 53 follows "Do you like" on its picture
    {"tarnwick solitaire?", "paciência tarnwick?", "¿solitario tarnwick?", "solitaire tarnwick ?",
     "سوليتير tarnwick؟", "tarnwickソリティア？", "tarnwick Solitär?", "tarnwick 솔리테어?",
     "tarnwick सॉलिटेयर?", "tarnwick接龍？", "пасьянс tarnwick?", "solitario tarnwick?"},
    {"Leave some words in\nyour comments, your words\nare highly valued.",
     "Deixe algumas palavras\nnos comentários, sua opinião\né muito importante.",
     "Déjanos unas palabras\nen los comentarios, tu opinión\nes muy valiosa.",
     "Laissez-nous un mot\ndans les commentaires, votre avis\ncompte beaucoup.",
     "اترك لنا بعض الكلمات\nفي تعليقاتك، فكلماتك\nتهمنا كثيرًا.",
     "ぜひコメントで\nご意見をお聞かせください。\nとても励みになります。",
     "Hinterlasse uns ein paar\nWorte in den Kommentaren,\ndeine Meinung ist uns wichtig.",
     "댓글로 한마디\n남겨 주세요. 여러분의 의견은\n큰 힘이 됩니다.",
     "अपनी टिप्पणी में\nकुछ शब्द लिखें, आपके शब्द\nहमारे लिए बहुत क़ीमती हैं।",
     "請在評論中\n留下幾句話，您的意見\n對我們非常寶貴。",
     "Оставьте пару слов\nв отзыве, ваше мнение\nочень важно для нас.",
     "Lasciaci qualche parola\nnei commenti, la tua opinione\nè molto preziosa."},
    {"How would you rate us?", "Como você nos avalia?", "¿Cómo nos valorarías?",
     "Quelle note nous donneriez-vous ?", "كيف تقيّمنا؟", "評価をお願いします", "Wie bewertest du uns?",
     "저희를 평가해 주세요", "आप हमें कैसी रेटिंग देंगे?", "您會給我們幾顆星？", "Как вы нас оцените?",
     "Come ci valuteresti?"},
    {"Star", "Estrela", "Estrella", "Étoile", "نجمة", "スター", "Stern", "별", "तारा", "星", "Звезда",
     "Stella"},
    // 57 to 62: the free gift for watching a video
    {"Free Gifts!", "Presentes grátis!", "¡Regalos gratis!", "Cadeaux gratuits !", "هدايا مجانية!",
     "無料ギフト！", "Gratisgeschenke!", "무료 선물!", "मुफ़्त उपहार!", "免費禮物！", "Бесплатные подарки!",
     "Regali gratis!"},
    {"Watch a video to get\nfree coins!", "Assista a um vídeo e ganhe\nmoedas grátis!",
     "¡Mira un vídeo y consigue\nmonedas gratis!", "Regardez une vidéo pour gagner\ndes pièces gratuites !",
     "شاهد فيديو لتحصل على\nعملات مجانية!", "動画を見て\n無料コインをゲット！",
     "Sieh dir ein Video an und erhalte\nGratismünzen!", "동영상을 보고\n무료 코인을 받으세요!",
     "वीडियो देखें और पाएँ\nमुफ़्त सिक्के!", "觀看影片即可獲得\n免費金幣！",
     "Посмотрите видео и получите\nбесплатные монеты!", "Guarda un video per ottenere\nmonete gratis!"},
    {"Watch", "Assistir", "Ver", "Regarder", "شاهد", "見る", "Ansehen", "보기", "देखें", "觀看", "Смотреть",
     "Guarda"},
    {"Thanks for watching the\nvideo! Collect the free gift\nand keep playing!",
     "Obrigado por assistir ao\nvídeo! Pegue o presente grátis\ne continue jogando!",
     "¡Gracias por ver el\nvídeo! Recoge el regalo gratis\ny sigue jugando!",
     "Merci d'avoir regardé la\nvidéo ! Récupérez le cadeau\net continuez à jouer !",
     "شكرًا لمشاهدة\nالفيديو! احصل على الهدية المجانية\nوواصل اللعب!",
     "動画をご覧いただき\nありがとうございます！ギフトを受け取って\nプレイを続けよう！",
     "Danke fürs Ansehen des\nVideos! Hol dir das Geschenk\nund spiel weiter!",
     "동영상을 시청해 주셔서\n감사합니다! 무료 선물을 받고\n계속 플레이하세요!",
     "वीडियो देखने के लिए\nधन्यवाद! मुफ़्त उपहार लें\nऔर खेलते रहें!", "感謝觀看\n影片！領取免費禮物\n繼續遊戲吧！",
     "Спасибо за просмотр\nвидео! Заберите подарок\nи играйте дальше!",
     "Grazie per aver guardato il\nvideo! Ritira il regalo gratis\ne continua a giocare!"},
    {"Reward:", "Recompensa:", "Recompensa:", "Récompense :", "المكافأة:", "報酬：",
     "Belohnung:", "보상:", "इनाम:", "獎勵：", "Награда:", "Ricompensa:"},
    {"Collect", "Coletar", "Recoger", "Récupérer", "اجمع", "受け取る", "Einsammeln", "받기", "लें", "領取",
     "Забрать", "Ritira"},
    // 63 to 66: the quit dialog
    {"Are you sure?\nIf you leave the game now\nyou will lose one try.",
     "Tem certeza?\nSe sair do jogo agora,\nperderá uma tentativa.",
     "¿Seguro?\nSi sales ahora de la partida,\nperderás un intento.",
     "Vous êtes sûr ?\nSi vous quittez la partie maintenant,\nvous perdrez un essai.",
     "هل أنت متأكد؟\nإذا غادرت اللعبة الآن\nفستخسر محاولة واحدة.",
     "本当によろしいですか？\n今ゲームをやめると\n挑戦回数が1回減ります。",
     "Bist du sicher?\nWenn du das Spiel jetzt verlässt,\nverlierst du einen Versuch.",
     "정말 그만두시겠어요?\n지금 게임을 나가면\n기회를 1번 잃습니다.",
     "क्या आप निश्चित हैं?\nअगर आप अभी खेल छोड़ते हैं\nतो एक कोशिश खो देंगे।", "確定嗎？\n現在離開遊戲\n將失去一次機會。",
     "Вы уверены?\nЕсли выйти из игры сейчас,\nвы потеряете одну попытку.",
     "Sei sicuro?\nSe lasci la partita ora\nperderai un tentativo."},
    {"Tries remain:", "Tentativas restantes:", "Intentos restantes:", "Essais restants :",
     "المحاولات المتبقية:", "残り挑戦回数：", "Verbleibende Versuche:", "남은 기회:", "बची कोशिशें:",
     "剩餘次數：", "Осталось попыток:", "Tentativi rimasti:"},
    {"Cards removed", "Cartas removidas", "Cartas retiradas", "Cartes retirées", "الأوراق المزالة",
     "取り除いたカード", "Entfernte Karten", "제거한 카드", "हटाए गए पत्ते", "已移除紙牌", "Убрано карт",
     "Carte rimosse"},
    {"Give Up", "Desistir", "Rendirse", "Abandonner", "استسلام", "あきらめる", "Aufgeben", "포기", "हार मानें",
     "放棄", "Сдаться", "Arrenditi"},
    // 67 to 69: the in-game boosters bought on the spot
    {"Adds a joker", "Adiciona um curinga", "Añade un comodín", "Ajoute un joker", "يضيف جوكر",
     "ジョーカーを1枚追加", "Gibt einen Joker", "조커 1장 추가", "एक जोकर जोड़ता है", "加入一張鬼牌",
     "Добавляет джокера", "Aggiunge un jolly"},
    {"Shuffle", "Embaralhar", "Barajar", "Mélanger", "خلط", "シャッフル", "Mischen", "셔플", "फेंटें", "洗牌",
     "Перемешать", "Mescola"},
    {"Adds a shuffle", "Adiciona uma embaralhada", "Añade una barajada", "Ajoute un mélange", "يضيف خلطة",
     "シャッフルを1回追加", "Gibt ein Mischen", "셔플 1회 추가", "एक बार फेंटना जोड़ता है", "增加一次洗牌",
     "Добавляет перемешивание", "Aggiunge una mescolata"},
    // 70 to 76: the level result
    {"Complete!", "Concluído!", "¡Completado!", "Réussi !", "اكتمل!", "クリア！", "Geschafft!", "완료!",
     "पूरा!", "過關！", "Пройдено!", "Completato!"},
    {"Retry", "Tentar de novo", "Reintentar", "Réessayer", "إعادة المحاولة", "リトライ", "Nochmal",
     "다시 하기", "फिर से खेलें", "重試", "Ещё раз", "Riprova"},
    {"Share", "Compartilhar", "Compartir", "Partager", "مشاركة", "シェア", "Teilen", "공유", "शेयर करें", "分享",
     "Поделиться", "Condividi"},
    {"Next", "Próximo", "Siguiente", "Suivant", "التالي", "次へ", "Weiter", "다음", "अगला", "下一關", "Далее",
     "Avanti"},
    {"Level Failed", "Nível não concluído", "Nivel fallido", "Niveau échoué", "فشل المستوى", "レベル失敗",
     "Level verloren", "레벨 실패", "स्तर असफल", "關卡失敗", "Уровень не пройден", "Livello fallito"},
    {"You failed to reach", "Você não alcançou", "No has alcanzado", "Vous n'avez pas atteint", "لم تصل إلى",
     "目標に届きませんでした", "Du hast nicht erreicht:", "목표에 도달하지 못했습니다", "आप नहीं पहुँच पाए",
     "未能達到", "Вы не набрали", "Non hai raggiunto"},
    {"Claim your\nreward!", "Pegue sua\nrecompensa!", "¡Reclama tu\nrecompensa!",
     "Récupérez votre\nrécompense !", "احصل على\nمكافأتك!", "報酬を\n受け取ろう！",
     "Hol dir deine\nBelohnung!", "보상을\n받으세요!", "अपना इनाम\nलें!", "領取你的\n獎勵！",
     "Заберите\nнаграду!", "Ritira la tua\nricompensa!"},
    // 77 to 79: the starter pack
    {"Starter Pack", "Pacote inicial", "Pack de inicio", "Pack de départ", "حزمة البداية", "スターターパック",
     "Starterpaket", "스타터 팩", "स्टार्टर पैक", "新手禮包", "Стартовый набор", "Pacchetto iniziale"},
    {"No Ads", "Sem anúncios", "Sin anuncios", "Sans pub", "بدون إعلانات", "広告なし", "Keine Werbung",
     "광고 제거", "विज्ञापन नहीं", "移除廣告", "Без рекламы", "Niente pubblicità"},
    {"Buy", "Comprar", "Comprar", "Acheter", "شراء", "購入", "Kaufen", "구매", "ख़रीदें", "購買", "Купить",
     "Compra"},
    // 80 to 82: the settings
    {"Music", "Música", "Música", "Musique", "الموسيقى", "音楽", "Musik", "음악", "संगीत", "音樂", "Музыка",
     "Musica"},
    {"Sound", "Som", "Sonido", "Son", "الصوت", "効果音", "Ton", "사운드", "ध्वनि", "音效", "Звук", "Suoni"},
    {"Language:", "Idioma:", "Idioma:", "Langue :", "اللغة:", "言語：",
     "Sprache:", "언어:", "भाषा:", "語言：", "Язык:", "Lingua:"},
    // 83 to 85: the quit dialog's title and buttons
    {"Quit Level?", "Sair do nível?", "¿Salir del nivel?", "Quitter le niveau ?", "الخروج من المستوى؟",
     "レベルをやめますか？", "Level verlassen?", "레벨을 나가시겠어요?", "स्तर छोड़ें?", "退出關卡？",
     "Покинуть уровень?", "Uscire dal livello?"},
    {"Play", "Jogar", "Jugar", "Jouer", "العب", "プレイ", "Spielen", "플레이", "खेलें", "開始", "Играть",
     "Gioca"},
    {"Score:", "Pontuação:", "Puntuación:", "Score :", "النتيجة:", "スコア：",
     "Punkte:", "점수:", "स्कोर:", "分數：", "Очки:", "Punteggio:"},
    // 86: the reward pop-up, before what was got
    {"You have got", "Você ganhou", "Has conseguido", "Vous avez obtenu", "لقد حصلت على", "獲得しました",
     "Du hast erhalten", "획득했습니다", "आपको मिला", "你獲得了", "Вы получили", "Hai ottenuto"},
    // 87, 88: the language dialog
    {"Language:", "Idioma:", "Idioma:", "Langue :", "اللغة:", "言語：",
     "Sprache:", "언어:", "भाषा:", "語言：", "Язык:", "Lingua:"},
    {"Done", "Pronto", "Hecho", "Terminé", "تم", "完了", "Fertig", "완료", "हो गया", "完成", "Готово",
     "Fatto"},
    // 89: the result after giving up
    {"You pressed the give up button", "Você apertou o botão de desistir", "Has pulsado el botón de rendirse",
     "Vous avez appuyé sur Abandonner", "لقد ضغطت على زر الاستسلام", "あきらめるボタンを押しました",
     "Du hast auf Aufgeben gedrückt", "포기 버튼을 눌렀습니다", "आपने हार मानने का बटन दबाया",
     "你按下了放棄按鈕", "Вы нажали кнопку «Сдаться»", "Hai premuto il pulsante Arrenditi"},
    // 90, 91: the more-games panel
    {"More Games", "Mais jogos", "Más juegos", "Plus de jeux", "المزيد من الألعاب", "他のゲーム",
     "Mehr Spiele", "더 많은 게임", "और गेम", "更多遊戲", "Другие игры", "Altri giochi"},
    {"Download", "Baixar", "Descargar", "Télécharger", "تنزيل", "ダウンロード", "Herunterladen", "다운로드",
     "डाउनलोड करें", "下載", "Скачать", "Scarica"},
    // 92 to 95: the daily bonus
    {"Day", "Dia", "Día", "Jour", "يوم", "日目", "Tag", "일차", "दिन", "天", "День", "Giorno"},
    {"Collected", "Coletado", "Recogido", "Récupéré", "تم الجمع", "受取済み", "Erhalten", "수령 완료",
     "ले लिया", "已領取", "Получено", "Ritirato"},
    {"Daily Bonus", "Bônus diário", "Bonificación diaria", "Bonus quotidien", "المكافأة اليومية",
     "デイリーボーナス", "Tagesbonus", "일일 보너스", "दैनिक बोनस", "每日獎勵", "Ежедневный бонус",
     "Bonus giornaliero"},
    {"Log in daily to get a gift!", "Entre todo dia para ganhar um presente!",
     "¡Entra cada día y consigue un regalo!", "Connectez-vous chaque jour pour un cadeau !",
     "سجّل دخولك يوميًا لتحصل على هدية!", "毎日ログインしてギフトをゲット！",
     "Melde dich täglich an und erhalte ein Geschenk!", "매일 접속하고 선물을 받으세요!",
     "रोज़ लॉग इन करें और उपहार पाएँ!", "每天登入即可領取禮物！", "Заходите каждый день за подарком!",
     "Accedi ogni giorno per ricevere un regalo!"},
    // 96: a dialog's Cancel button
    {"Cancel", "Cancelar", "Cancelar", "Annuler", "إلغاء", "キャンセル", "Abbrechen", "취소", "रद्द करें",
     "取消", "Отмена", "Annulla"},
    // 97: a purchase went through
    {"Purchase Successful!", "Compra realizada!", "¡Compra realizada!", "Achat réussi !", "تم الشراء بنجاح!",
     "購入完了！", "Kauf erfolgreich!", "구매 완료!", "ख़रीदारी सफल!", "購買成功！", "Покупка совершена!",
     "Acquisto completato!"},
    // 98 to 103: the piggy bank
    {"Piggy Bank", "Cofrinho", "Hucha", "Tirelire", "الحصالة", "ブタの貯金箱", "Sparschwein", "돼지 저금통",
     "गुल्लक", "小豬撲滿", "Копилка", "Salvadanaio"},
    {"Piggy Bank Full!", "Cofrinho cheio!", "¡Hucha llena!", "Tirelire pleine !", "الحصالة ممتلئة!",
     "貯金箱が満杯！", "Sparschwein voll!", "저금통이 가득 찼어요!", "गुल्लक भर गई!", "撲滿已滿！",
     "Копилка полна!", "Salvadanaio pieno!"},
    {"Gather at least 300 gold\nto open the piggy bank and\ncollect all that is inside.",
     "Junte pelo menos 300 de ouro\npara abrir o cofrinho e\npegar tudo o que há dentro.",
     "Reúne al menos 300 de oro\npara abrir la hucha y\nllevarte todo lo que hay dentro.",
     "Amassez au moins 300 pièces d'or\npour ouvrir la tirelire et\nrécupérer tout son contenu.",
     "اجمع 300 ذهبة على الأقل\nلفتح الحصالة\nوالحصول على كل ما فيها.",
     "ゴールドを300以上貯めると\n貯金箱を開けて\n中身をすべて受け取れます。",
     "Sammle mindestens 300 Gold,\num das Sparschwein zu öffnen und\nalles darin zu bekommen.",
     "골드를 300 이상 모으면\n저금통을 열고\n안에 든 것을 모두 받을 수 있어요.",
     "कम से कम 300 सोना जमा करें\nताकि गुल्लक खोलकर\nउसमें रखा सब कुछ ले सकें।",
     "累積至少300金幣\n即可打開撲滿\n領取裡面的全部金幣。",
     "Накопите не менее 300 золота,\nчтобы открыть копилку и\nзабрать всё, что внутри.",
     "Raccogli almeno 300 d'oro\nper aprire il salvadanaio e\nprendere tutto ciò che contiene."},
    {"You can now buy your piggy\nbank, or keep collecting gold.",
     "Agora você pode comprar seu\ncofrinho ou continuar juntando ouro.",
     "Ya puedes comprar tu\nhucha o seguir reuniendo oro.",
     "Vous pouvez acheter votre\ntirelire ou continuer à amasser de l'or.",
     "يمكنك الآن شراء\nحصالتك أو مواصلة جمع الذهب.",
     "貯金箱を購入できます。\nゴールドを貯め続けることもできます。",
     "Du kannst dein Sparschwein\njetzt kaufen oder weiter Gold sammeln.",
     "이제 저금통을 구매하거나\n골드를 계속 모을 수 있어요.",
     "अब आप अपनी गुल्लक ख़रीद सकते हैं\nया सोना जमा करते रह सकते हैं।", "現在可以購買撲滿，\n也可以繼續累積金幣。",
     "Теперь можно купить копилку\nили продолжать копить золото.",
     "Ora puoi comprare il tuo\nsalvadanaio o continuare a raccogliere oro."},
    {"You got a Piggy Bank!", "Você ganhou um cofrinho!", "¡Tienes una hucha!", "Vous avez une tirelire !",
     "حصلت على حصالة!", "貯金箱を手に入れた！", "Du hast ein Sparschwein!", "돼지 저금통을 얻었어요!",
     "आपको गुल्लक मिली!", "你獲得了小豬撲滿！", "У вас есть копилка!", "Hai un salvadanaio!"},
    {"Win stars to gain extra Gold\nBars in your Piggy Bank!\nCollect your earnings anytime.",
     "Ganhe estrelas para juntar mais\nbarras de ouro no cofrinho!\nResgate seus ganhos quando quiser.",
     "¡Gana estrellas para sumar lingotes\nde oro extra a tu hucha!\nRecoge tus ganancias cuando quieras.",
     "Gagnez des étoiles pour ajouter des\nlingots d'or à votre tirelire !\nRécupérez vos gains à tout "
     "moment.",
     "اربح النجوم لتحصل على سبائك\nذهبية إضافية في حصالتك!\nاجمع أرباحك في أي وقت.",
     "スターを集めると貯金箱に\nゴールドバーがたまる！\nいつでも受け取れます。",
     "Gewinne Sterne für extra Goldbarren\nin deinem Sparschwein!\nHol dir deine Ersparnisse jederzeit.",
     "별을 모으면 저금통에\n골드바가 더 쌓여요!\n언제든지 수령할 수 있어요.",
     "सितारे जीतें और अपनी गुल्लक में\nअतिरिक्त सोने की ईंटें पाएँ!\nअपनी कमाई कभी भी लें।",
     "贏得星星，讓撲滿\n累積更多金條！\n隨時都能領取收益。",
     "Получайте звёзды, чтобы копить\nслитки золота в копилке!\nЗабирайте накопленное в любое время.",
     "Vinci stelle per aggiungere lingotti\nd'oro al tuo salvadanaio!\nRitira i guadagni quando vuoi."},
    // 104 to 110: the star chest ("30 stars from levels to open!")
    {"Star Chest", "Baú de estrelas", "Cofre de estrellas", "Coffre à étoiles", "صندوق النجوم",
     "スターチェスト", "Sternentruhe", "별 상자", "सितारों का संदूक", "星星寶箱", "Звёздный сундук",
     "Forziere delle stelle"},
    {"stars", "estrelas", "estrellas", "étoiles", "نجوم", "スター", "Sterne", "별", "सितारे", "顆星", "звёзд",
     "stelle"},
    {"from levels to open!", "dos níveis para abrir!", "de los niveles para abrirlo",
     "des niveaux pour l'ouvrir !", "من المستويات لفتحه!", "をレベルで集めて開けよう！",
     "aus Levels zum Öffnen!", "을 레벨에서 모아 여세요!", "स्तरों से जुटाकर खोलें!", "從關卡中收集即可開啟！",
     "на уровнях, чтобы открыть!", "dai livelli per aprirlo!"},
    {"Continue", "Continuar", "Continuar", "Continuer", "متابعة", "続ける", "Weiter", "계속", "जारी रखें",
     "繼續", "Продолжить", "Continua"},
    {"Open", "Abrir", "Abrir", "Ouvrir", "افتح", "開ける", "Öffnen", "열기", "खोलें", "打開", "Открыть",
     "Apri"},
    {"Claim", "Resgatar", "Reclamar", "Récupérer", "استلم", "受け取る", "Abholen", "받기", "प्राप्त करें", "領取",
     "Забрать", "Riscatta"},
    {"Coins", "Moedas", "Monedas", "Pièces", "العملات", "コイン", "Münzen", "코인", "सिक्के", "金幣", "Монеты",
     "Monete"},
    // 111: the fish that swims by with a gift
    {"Fish gift", "Presente do peixe", "Regalo del pez", "Cadeau du poisson", "هدية السمكة", "おさかなギフト",
     "Fischgeschenk", "물고기 선물", "मछली का उपहार", "小魚禮物", "Рыбный подарок", "Regalo del pesce"},
    // 112, 113: the joker offer
    {"Pack of jokers!", "Pacote de curingas!", "¡Paquete de comodines!", "Lot de jokers !", "حزمة جوكر!",
     "ジョーカーパック！", "Joker-Paket!", "조커 팩!", "जोकर पैक!", "鬼牌禮包！", "Набор джокеров!",
     "Pacchetto di jolly!"},
    {"Wild for a quick win? Buy a bundle now!", "Louco por uma vitória rápida? Compre um pacote agora!",
     "¿Quieres ganar rápido? ¡Compra un lote ya!",
     "Envie d'une victoire rapide ? Achetez un lot maintenant !", "تريد فوزًا سريعًا؟ اشترِ حزمة الآن!",
     "すぐに勝ちたい？今すぐパックを購入！", "Lust auf einen schnellen Sieg? Hol dir jetzt ein Paket!",
     "빨리 이기고 싶나요? 지금 패키지를 구매하세요!", "जल्दी जीतना चाहते हैं? अभी बंडल ख़रीदें!",
     "想快速過關嗎？立即購買禮包！", "Хотите быстрой победы? Купите набор сейчас!",
     "Voglia di vincere subito? Compra un pacchetto ora!"},
    // 114 to 117: the booster-unlocked dialog
    {"Booster Unlocked", "Reforço desbloqueado", "Potenciador desbloqueado", "Bonus débloqué",
     "تم فتح المعزز", "ブースター解除", "Booster freigeschaltet", "부스터 잠금 해제", "बूस्टर अनलॉक हुआ",
     "道具已解鎖", "Бонус открыт", "Potenziamento sbloccato"},
    {"Fireworks", "Fogos de artifício", "Fuegos artificiales", "Feu d'artifice", "ألعاب نارية", "花火",
     "Feuerwerk", "불꽃놀이", "आतिशबाज़ी", "煙火", "Фейерверк", "Fuochi d'artificio"},
    {"Congratulations! You\nhave unlocked a new booster!", "Parabéns! Você\ndesbloqueou um novo reforço!",
     "¡Enhorabuena! Has\ndesbloqueado un nuevo potenciador!",
     "Félicitations ! Vous\navez débloqué un nouveau bonus !", "تهانينا! لقد\nفتحت معززًا جديدًا!",
     "おめでとう！新しい\nブースターが解除されました！",
     "Glückwunsch! Du hast\neinen neuen Booster freigeschaltet!",
     "축하합니다! 새로운\n부스터가 잠금 해제되었습니다!", "बधाई हो! आपने\nनया बूस्टर अनलॉक किया!",
     "恭喜！你已\n解鎖新道具！", "Поздравляем! Вы\nоткрыли новый бонус!",
     "Congratulazioni! Hai\nsbloccato un nuovo potenziamento!"},
    {"Claim!", "Resgatar!", "¡Reclamar!", "Récupérer !", "استلم!", "受け取る！", "Abholen!", "받기!", "लें!",
     "領取！", "Забрать!", "Riscatta!"},
    // 118, 119: the coin offer
    {"Get more coins before the great deal is gone!", "Pegue mais moedas antes que a oferta acabe!",
     "¡Consigue más monedas antes de que acabe la oferta!",
     "Obtenez plus de pièces avant la fin de l'offre !", "احصل على مزيد من العملات قبل انتهاء العرض!",
     "お得なセールが終わる前にコインをゲット！", "Hol dir mehr Münzen, bevor das Angebot endet!",
     "특가가 끝나기 전에 코인을 더 받으세요!", "शानदार ऑफ़र ख़त्म होने से पहले और सिक्के पाएँ!",
     "超值優惠結束前，快來獲得更多金幣！", "Получите больше монет, пока действует акция!",
     "Prendi più monete prima che l'offerta finisca!"},
    {"Extra coins!", "Moedas extras!", "¡Monedas extra!", "Pièces en plus !", "عملات إضافية!",
     "ボーナスコイン！", "Extra-Münzen!", "추가 코인!", "अतिरिक्त सिक्के!", "額外金幣！", "Бонусные монеты!",
     "Monete extra!"},
    // 120, 121: the fireworks booster bought on the spot
    {"Fireworks blast", "Explosão de fogos", "Estallido de fuegos", "Explosion de feu d'artifice",
     "انفجار الألعاب النارية", "花火ドカン", "Feuerwerksknaller", "불꽃 폭발", "आतिशबाज़ी धमाका", "煙火爆破",
     "Залп фейерверка", "Esplosione di fuochi"},
    {"Adds fireworks", "Adiciona fogos de artifício", "Añade fuegos artificiales", "Ajoute un feu d'artifice",
     "يضيف ألعابًا نارية", "花火を追加", "Gibt ein Feuerwerk", "불꽃놀이 추가", "आतिशबाज़ी जोड़ता है", "加入煙火",
     "Добавляет фейерверк", "Aggiunge fuochi d'artificio"},
}};

// A row with fewer than twelve texts would leave null pointers where a language's text belongs.
constexpr bool everyRowHasEveryLanguage() {
    // The walk covers the 122 rows of kRows, not the 150 of the lookup, since the remaining 28 are
    // blanked by the builders below. kFilledRowCount and the rows have to change together. Raised
    // to 123 without a new block, it leaves a last row of twelve null pointers, which this loop
    // finds. A new block without the raised count does not get this far: the array then has too
    // many initializers and the file does not compile.
    for (const RowTexts& row : kRows) {
        // All twelve texts are looked at, Italian included, because the row has not been split
        // yet. A gap shows up at the end of the row, not where the text was dropped: without its
        // German text, row 5 would have Korean in slot 6, each later language one slot to the
        // left, and null in slot 11. A forgotten comma has the same effect, since neighbouring
        // literals join into one. The French text of row 103 is two literals joined that way and
        // counts as a single entry.
        for (const char* text : row) {
            // Null is the one thing that fails here. It matters because getTextStringByIdx builds
            // a std::string straight from the pointer, which is undefined for null. An empty
            // literal is a valid pointer, so it passes and shows as a blank text, and two
            // languages swapped within a row pass as well. The order inside a row is therefore
            // kept by hand, against the list of languages above the table.
            if (text == nullptr) return false;
        }
    }
    // Reached once 122 x 12 = 1464 pointers have been found non-null, which is what lets both
    // builders copy entries without testing them. The result covers the texts alone. Whether a row
    // has a box in aptSize is a separate matter, because that array is filled by hand and a pair
    // left out there becomes 0 x 0 without stopping the build.
    return true;
}
// The check runs while compiling and costs nothing in the game. That works because kRows and the
// function are both constexpr and the function is already defined at this point. The message names
// no row, so when it appears, count the texts in the blocks changed last. Raising kLanguageCount
// to 13 also brings it up: each row then has a null in slot 12 until its thirteenth text is
// written.
static_assert(everyRowHasEveryLanguage(), "a row of the text table misses a language");

// Gives the filled rows the shape the lookup reads: first each cell is made blank, then the texts
// are copied over the first 122 rows. Row and language keep their numbers on the way, so
// Text[5][kGerman] is kRows[5][6], "Spielen". Only pointers are copied. The characters stay in the
// string literals, which live as long as the program, so nobody has to free them, and a text
// edited in kRows needs no second edit here.
constexpr auto buildColumns() {
    // 150 rows of 11 cells, 1650 pointers, all null at first. The type has to match the
    // declaration of Text in the header, since an array of another size could not initialize it.
    // kFilledRowCount may grow up to kRowCount but not past it, because the copy below writes to
    // each row index below kFilledRowCount. With 122 and 150 there is room for 28 more rows before
    // kRowCount, and with it the length of Text, ItalianText and aptSize, has to change.
    std::array<std::array<const char*, I18N::kColumnCount>, I18N::kRowCount> columns{};
    // The rows from 122 to 149 depend on this line, as the copy does not reach them.
    // getTextStringByIdx accepts any row below 150, so a request for row 130 reads its cell and
    // has to find a real, empty string there instead of null. The reference in the loop is needed:
    // with a plain auto, a copy of each row would be filled and thrown away, and the cells would
    // stay null.
    for (auto& row : columns) row.fill("");
    // The bound is the size of kRows, so the last row read is 121; counting to kRowCount would
    // read beyond its end. The index is the same on both sides because the row number is the name
    // by which callers ask for a text. A block inserted before row 38 would move "Store" to 39,
    // and a caller that asks for 38 would show the inserted text instead. A new text therefore
    // goes at the end, as row 122, and leaves the numbers before it alone.
    for (size_t row = 0; row < kRows.size(); ++row) {
        // Stops after index 10, Russian. Index 11 exists in a row of kRows but not in a row of
        // columns, and it is the Italian text that buildItalian takes. The two builders cover all
        // twelve languages together only while Italian is numbered kColumnCount and no language
        // comes after it. One numbered 12 would be copied by neither, and getTextStringByIdx would
        // answer in English for it, because 12 is not below kColumnCount.
        for (size_t language = 0; language < I18N::kColumnCount; ++language) {
            // No conversion takes place between the order of the texts and the Language values, so
            // the two must agree. In row 38, index 3 (kFrench) is "Boutique", index 6 (kGerman) is
            // "Shop" and index 10 (kRussian) is "Магазин". Giving a language another number means
            // moving its text in all 122 rows. It also changes the meaning of a number already
            // stored as the player's "language", which startupLanguage accepts as it stands when
            // it is from 0 to 11.
            columns[row][language] = kRows[row][language];
        }
    }
    // No cell is null any more: rows 0 to 121 point to their texts and rows 122 to 149 to an empty
    // literal. This is why the lookup checks its indexes but not the pointer it finds. The array
    // is returned by value, so nothing refers to the local one afterwards, and the pointers in it
    // stay valid because they lead to literals and not into this function.
    return columns;
}

// The same two steps for the one language that has no column in Text, with a single pointer per
// row: row 38 gives "Negozio". The result needs the full 150 entries even though 122 carry text,
// because getTextStringByIdx checks the row once, against kRowCount, and then uses it for either
// array. A shorter one would be read past its end for the higher rows. As both arrays come from
// kRows, a changed row reaches Italian and the other languages together.
constexpr auto buildItalian() {
    // One slot per row and no language index, so the row number alone finds a text. The slots
    // start as null and are not fit for the lookup until the next two statements have run.
    std::array<const char*, I18N::kRowCount> italian{};
    // Blanks the rows without text for Italian players too, so that row 130 gives them an empty
    // string as it does in the other languages. The Italian branch of the lookup has no way back
    // to English: whatever stands in the slot is what is shown. The fill has to come before the
    // copy, because it writes to all 150 slots and would wipe out the 122 texts if it ran second.
    italian.fill("");
    // Here kItalian is a position within a row of twelve, while getTextStringByIdx compares the
    // same constant with LanguageId to choose this array. Both uses rest on the value 11 and on
    // Italian being the last text of its row: row 23 gives "OK" and row 79 gives "Compra". With
    // kItalian set to 4 and the rows left as they are, this line would collect the Arabic texts,
    // and the twelfth text of each row would be in neither array.
    for (size_t row = 0; row < kRows.size(); ++row) italian[row] = kRows[row][I18N::kItalian];
    // Slots 0 to 121 now hold the Italian texts and the last 28 an empty literal, so this array
    // too can be read at any row below kRowCount without a test for null.
    return italian;
}

}  // namespace

namespace I18N {

// The initializer is a constant expression, so the table is complete before any start-up code runs
// and a static object in another file may already read it. A const at namespace scope is private
// to its file by default; the extern declaration in the header is what makes this one visible
// elsewhere, and the definition must stand in the same namespace as that declaration. Indexing it
// directly checks nothing, whereas getTextStringByIdx refuses a row outside the table and turns an
// unknown language into English.
const std::array<std::array<const char*, kColumnCount>, kRowCount> Text = buildColumns();

}  // namespace I18N

// Defined outside I18N because the header declares it there; inside the namespace it would be a
// different variable, and the one the lookup uses would have no definition. It takes the row as
// its only index. With LanguageId 11, row 62 is read here and gives "Ritira"; with LanguageId 2,
// the same row comes from Text[62][2] and gives "Recoger". Like Text, it is filled before start-up
// code runs.
const std::array<const char*, I18N::kRowCount> ItalianText = buildItalian();

// Width and height by row number, one box for all languages. In row 5's box of 180 x 46, a text
// measuring 240 x 40 gets min(0.75, 1.15) = 0.75. Equal texts can have different boxes: "Play" has
// 180 x 46 in row 5 and 120 x 38 in row 84, so the two rows are not interchangeable. There are 122
// pairs; the other 28 entries are 0 x 0, which scaleIntoBox leaves unscaled. A text added as row
// 122 needs its pair at the end, since one inserted earlier shifts every later box.
const std::array<TextBox, I18N::kRowCount> aptSize = {{
    {85, 36},   {150, 50},  {95, 35},  {110, 35}, {320, 35},  {180, 46}, {140, 24}, {150, 41}, {370, 52},
    {145, 60},  {95, 38},   {155, 58}, {120, 64}, {120, 64},  {120, 64}, {120, 64}, {130, 60}, {150, 46},
    {190, 37},  {100, 33},  {138, 58}, {120, 36}, {420, 78},  {160, 48}, {310, 50}, {430, 35}, {310, 50},
    {430, 35},  {310, 50},  {430, 35}, {480, 88}, {210, 29},  {230, 29}, {170, 33}, {125, 33}, {170, 33},
    {160, 29},  {219, 49},  {400, 94}, {230, 37}, {230, 37},  {230, 37}, {230, 37}, {230, 37}, {230, 37},
    {115, 36},  {160, 36},  {100, 36}, {290, 50}, {200, 30},  {415, 60}, {180, 29}, {100, 38}, {400, 50},
    {430, 120}, {400, 39},  {80, 38},  {270, 50}, {290, 70},  {170, 45}, {350, 90}, {140, 34}, {190, 45},
    {370, 93},  {200, 34},  {165, 24}, {120, 38}, {300, 31},  {360, 60}, {300, 31}, {270, 50}, {150, 42},
    {120, 34},  {150, 44},  {350, 64}, {275, 32}, {140, 64},  {300, 50}, {120, 25}, {170, 46}, {200, 29},
    {200, 29},  {200, 29},  {300, 50}, {120, 38}, {130, 36},  {400, 61}, {300, 50}, {82, 36},  {410, 34},
    {290, 50},  {200, 45},  {50, 22},  {61, 16},  {300, 50},  {380, 36}, {150, 41}, {433, 50}, {290, 52},
    {300, 39},  {380, 105}, {385, 68}, {380, 41}, {385, 102}, {290, 50}, {115, 41}, {400, 41}, {210, 46},
    {225, 46},  {225, 46},  {95, 40},  {310, 73}, {550, 86},  {930, 56}, {390, 50}, {230, 50}, {430, 72},
    {150, 45},  {1020, 53}, {460, 86}, {530, 73}, {270, 35},
}};
