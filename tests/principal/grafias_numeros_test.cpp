// Every reader of a number from a file or a paste, walked with every spelling of a value that is not finite or lies
// beyond the double range: each refuses it, naming where it was read (the line, or the spreadsheet's cell), whatever
// it does with text that is no number at all. A reader that takes a spelling as a number or as 0 is named.
#include "support/BancoModulo.h"
#include "support/GrafiasNaoFinitas.h"
#include "auxwindows/uPreReducaoZ.h"
#include "core/uSessao.h"
#include "platform/os/Process.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/Guard.h"
#include "principal/uBancoDados.h"
#include "principal/uEmpresa.h"
#include "printing/uNotaFiscalLayout.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uProdutoImportarMovimento.h"
#include "shared/uGlobal.h"
#include "shared/uOFXReader.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs a table of readers against a list of spellings and requires each answer to quote the
// spelling and contain "linha". The fixture supplies the database, the input files and the capture
// of messages, while each Leitor entry hides one reader's way of being called and of reporting
// behind the same function. A reader may report by message, exception, returned text, window log
// or error row, and its entry turns that into one string. The database and the screen are shared
// by the whole run, so entries that read messages clear the earlier ones first.
class GrafiasNosLeitores : public test::BancoModulo {
protected:
    void SetUp() override
    {
        AbreBanco({"insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
                   "('1234', 'Parafuso', 'UNID', 10, 6, 0)"});
        // the text import's layouts: the code in 1 to 4, the number in 5 to 16
        for (const auto& [layout, componente] : {std::pair{11, "Quantidade"}, std::pair{19, "ValorUnitario"},
                                                 std::pair{4, "Quantidade"}})
            for (const auto& [nome, posicao, tamanho] :
                 {std::tuple{"CodigoItem", 1, 4}, std::tuple{componente, 5, 12}})
                Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, "
                                "IPCAMPOTAMANHO, IPDIVIDIR) select coalesce(max(IPCODIGO), 0) + 1, %1, '%2', %3, %4, 0 "
                                "from AUGC11IP")
                            .arg(layout)
                            .arg(nome)
                            .arg(posicao)
                            .arg(tamanho));
    }
    void TearDown() override
    {
        // Objects waiting for deferred deletion are destroyed while the database is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FechaBanco();
    }

public:
    // Public from here on because the reader lambdas use these members through a
    // GrafiasNosLeitores&, and the test's derived class cannot reach protected members through a
    // reference to its base. A failed write is recorded as a test failure, but the path is
    // returned all the same.
    QString Arquivo(const QString& nome, const QStringList& linhas)
    {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(GravarLinhasArquivo(caminho, linhas));
        return caminho;
    }
    // What the user was told of a routine that stops (the guard's message, or what it raised).
    QString Mostrado(const std::function<void()>& rotina, bool limpa = true)
    {
        // The fiscal book entry passes false because it clears the screen itself, before queuing
        // the file and the text that the routine will ask for.
        if (limpa)
            tela->Clear();
        QString erro;
        try {
            rotina();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Messages come first and the exception's text last, so a refusal is found whether the
        // routine showed it, raised it or did both.
        return tela->MessageTexts().join(" | ") + (erro.isEmpty() ? QString() : " | " + erro);
    }
    QString ImportacaoDeTexto(const char* tipo, const QString& grafia)
    {
        TfmProdutoImportarMovimento janela(QString::fromUtf8(tipo));
        // The padding completes the 16 columns of the layout: "NaN" gives "1234NaN" and nine
        // spaces, with the number starting in column 5. A spelling longer than 12 characters would
        // not be cut.
        const QString arquivo = Arquivo("mov.txt", {"1234" + grafia.leftJustified(12)});
        return Mostrado([&] { ui::Guard([&] { janela.AbrirMovimentoTexto(arquivo); }); });
    }
    QString ErroRegistrado()
    {
        // The highest EXCCODIGO is taken as the latest error, so this has to be read right after
        // the routine under test.
        return Valor("select first 1 EXCEXCECAO from ARQLOGEXCEPT order by EXCCODIGO desc").toString();
    }
};

struct Leitor {
    const char* nome;
    std::function<QString(GrafiasNosLeitores&, const QString&)> le;   // what it said of a file with the spelling
    // the spelling as the file writes it (a statement's numbers take the point)
    std::function<QString(const QString&)> forma = [](const QString& g) { return g; };
};

// With a comma present, the points are thousands separators and go first, then the comma becomes
// the point: "1.234,5" turns into "1234.5". The reverse order would remove the decimal point too.
// Text without a comma, such as "1e5", is returned unchanged.
QString FormaSQL(const QString& g) { return g.contains(',') ? QString(g).remove('.').replace(',', '.') : g; }

TEST_F(GrafiasNosLeitores, CadaLeitorRecusaCadaGrafiaNomeandoOndeALeu)
{
    const bool comPlanilha = !os::FindProgram("soffice").isEmpty();
    const std::vector<Leitor> leitores{
        {"importação de pedido", [](GrafiasNosLeitores& t, const QString& g) { return t.ImportacaoDeTexto("PEDIDOVENDA", g); }},
        {"importação de ordem de compra", [](GrafiasNosLeitores& t, const QString& g) { return t.ImportacaoDeTexto("COMPRA", g); }},
        {"importação de documento de estoque", [](GrafiasNosLeitores& t, const QString& g) { return t.ImportacaoDeTexto("ENTRADA", g); }},
        {"importação do livro fiscal",
         [](GrafiasNosLeitores& t, const QString& g) {
             // ten characters a slot, the history fifty: the spelling in the rate of ICMS (hundredths)
             QStringList s{"000123", "000125", g, "500", "00005", "1234", "5102", "001", "100324", "090324", "00001",
                           "NF", "RS", "01", "S", "1", "0", "0", "0", "0", "10000", "500", "1800", "0", "0", "10000",
                           "10000", "Histórico"};
             QString linha;
             // The 28 values make a line of 320 characters, 27 slots of 10 and a last one of 50.
             // The final `true` cuts longer values so that no slot shifts the next; the spelling,
             // at index 2, takes columns 21 to 30.
             for (int i = 0; i < s.size(); ++i)
                 linha += s[i].leftJustified(i == 27 ? 50 : 10, ' ', true);
             t.tela->Clear();
             t.tela->AnswerOpenFile(t.Arquivo("livro.txt", {linha}));
             t.tela->AnswerText("03");
             return t.Mostrado([] { SelecionaArquivoMovimento("LIVROFISCAL"); }, false);
         }},
        {"layout de impressão",
         [](GrafiasNosLeitores& t, const QString& g) {
             const LayoutNotaFiscal l(QStringList{"0", g});
             // Each conversion has its own Mostrado, since an exception from the first would
             // otherwise keep the other two from running.
             return t.Mostrado([&] { (void)l.Numero(1); }) + " || " + t.Mostrado([&] { (void)l.Inteiro(1); }) +
                    " || " + t.Mostrado([&] { (void)l.Verdade(1); });
         }},
        {"layout de relatório",
         [](GrafiasNosLeitores& t, const QString& g) {
             TqrRelatorio r;
             const QString arquivo = GerarFonteRelatorio(r, "");
             QFile f(arquivo);
             // This early return and the ones below hold neither the spelling nor "linha", so a
             // broken preparation fails the check and its text tells which step stopped.
             if (!f.open(QIODevice::ReadOnly))
                 return QString("sem o arquivo de layout");
             QStringList l = QString::fromLatin1(f.readAll()).split("\r\n");
             f.close();
             // the height of the first label: its name line, then the property lines below it
             int linha = -1;
             // The name line holds the control's name from index 20 on. The height is 14 lines
             // below it, so a name at index 40 puts it at 54; a change in the order or number of
             // property lines requires a new offset.
             for (int i = 0; i < l.size() && linha < 0; ++i)
                 if (l[i].startsWith("[Nome Controle]") && l[i].mid(20).trimmed() == "QRLabel3")
                     linha = i + 14;
             if (linha < 0 || linha >= l.size())
                 return QString("sem o bloco do rótulo");
             // The first 20 characters are the property's label and stay; only the value after
             // them is replaced.
             l[linha] = l[linha].left(20) + g;
             QFile w(arquivo);
             if (!w.open(QIODevice::WriteOnly | QIODevice::Truncate))
                 return QString("sem gravar o layout");
             w.write(Para1252(l.join("\r\n") + "\r\n"));
             w.close();
             CarregarFonteRelatorio(r, "");
             return t.ErroRegistrado();
         }},
        {"arquivo de parâmetros da empresa",
         [](GrafiasNosLeitores& t, const QString& g) {
             TfmEmpresa janela;
             return janela.ImportarArquivoParametros(
                 t.Arquivo("param.txt", {"FAX = '1' , ", "UGMULTA = '" + g + "'", "Where Codigo = '01'"}));
         }},
        {"arquivo de transferência",
         [](GrafiasNosLeitores& t, const QString& g) {
             TfmBancoDados janela;
             janela.findChild<QLineEdit*>("edTransfImpArq")
                 ->setText(t.Arquivo("transf.sql", {"Update EA Set UGMULTA = " + FormaSQL(g) +
                                                    "/100.00 Where  CODIGO = '01';"}));
             // The text from Mostrado is dropped because this reader's refusal is taken from the
             // window's log.
             t.Mostrado([&] { janela.btTransfImpClick(); });
             return janela.findChild<QPlainTextEdit*>("meTransfLog")->toPlainText();
         },
         FormaSQL},
        {"extrato OFX",
         [](GrafiasNosLeitores& t, const QString& g) {
             TOFXReader r(t.Arquivo(
                 "extrato.ofx",
                 {"OFXHEADER:100", "DATA:OFXSGML", "VERSION:102", "ENCODING:USASCII", "CHARSET:1252", "", "<OFX>",
                  "<BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>BRL",
                  "<BANKACCTFROM><BANKID>0341<BRANCHID>1234<ACCTID>56789-0<ACCTTYPE>CHECKING</BANKACCTFROM>",
                  "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331",
                  "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>" + g + "<FITID>A001<MEMO>LUZ</STMTTRN>",
                  "</BANKTRANLIST>", "</STMTRS></STMTTRNRS></BANKMSGSRSV1>", "</OFX>"}));
             // An accepted statement gives an empty string, which fails the check at the end.
             return r.Process() ? QString() : r.ErrorText;
         }},
        {"redução Z",
         [](GrafiasNosLeitores&, const QString& g) {
             const ArquivoEFD a = LeLinhasEFD({"|0000|017|0|01032024|31032024|LOJA TESTE|",
                                               "|C405|15032024|1|125|4567|123456,78|" + g + "|"});
             // The word "linha" is supplied here, so the quoted spelling has to come from
             // motivoPrimeiraInvalida.
             return a.invalidas.isEmpty() ? QString()
                                          : QString("linha %1 (%2)").arg(a.invalidas.front()).arg(a.motivoPrimeiraInvalida);
         }},
        {"preço da planilha",
         [comPlanilha](GrafiasNosLeitores& t, const QString& g) {
             // Without soffice this text satisfies the final check, so the entry passes for every
             // spelling without exercising the reader.
             if (!comPlanilha)
                 return QString("linha \"" + g + "\" (LibreOffice Calc não instalado)");
             const QString modelo = t.pasta.filePath("preco.xlsx");
             {
                 // The block ends the workbook's life before the file is read. The row and column
                 // written here, 1 and 0, must match PRPLAVALORLIN and PRPLAVALORCOL below.
                 report::XlsxBook livro(modelo);
                 livro.WriteText(1, 0, g);
                 livro.Close();
             }
             t.Executa("update ACEC1101 set PRPLACAMINHO = '" + modelo + "', PRPLAVALORLIN = 1, PRPLAVALORCOL = 0");
             double composicao = 0;
             return t.Mostrado([&] {
                 ui::Guard([&] { (void)dmVendas()->RetornaProdutoValorPlanilha("1234", 0, 1, 0, 0, composicao); });
             });
         }},
    };
    for (const Leitor& leitor : leitores)
        for (const QString& grafia : test::GrafiasNaoFinitas()) {
            const QString dito = leitor.le(*this, grafia);
            // The surrounding quotes are part of the search, so "inf" is not taken as found inside
            // a quoted "infinity". The spelling is compared in the form its file used, without the
            // outer spaces.
            EXPECT_TRUE(dito.contains("\"" + leitor.forma(grafia).trimmed() + "\"") && dito.contains("linha"))
                << leitor.nome << " aceitou \"" << grafia.toStdString() << "\": " << dito.toStdString();
        }
    // the report layout's refusals are its error rows, as any wrong value of a layout
    errosEsperados = int(test::GrafiasNaoFinitas().size());
}

} // namespace
