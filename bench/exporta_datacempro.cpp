// "Gerar Arquivos" of the Data Cempro page with all five files, stock source, over 5,000 documents (2,500
// entries, 2,500 exits) of 10 items each, 500 products, 200 suppliers and 300 customers, against the same five
// statements run bare in the same process on the same connection, every row fetched and its column values
// joined by commas into one list per file, saved once in Windows-1252 with CR LF. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "messaging/Uexportaarquivos.h"
#include "platform/ui/Edits.h"
#include <QAbstractButton>
#include <QDir>
#include <QRadioButton>
#include <cstdio>

namespace {

// Fills a database copy with partners, products and documents, then drives the export window once
// to learn which statements it opens. That first export is not timed; it leaves the statement
// texts in a shared list, which the bare benchmark replays. Set-up therefore has to finish before
// either benchmark starts, and the window keeps its period and options from then on. The window
// and the bare loop use the same data module connection.
constexpr int kDocumentos = 5000, kItens = 10, kProdutos = 500, kFornecedores = 200, kClientes = 300;
std::unique_ptr<TdmGlobal> dm;
TfmExportaArquivos* janela = nullptr;
QStringList sqls;     // the five statements, as the window runs them
QString pastaBench;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        // This connection serves only the filling. The inner scope destroys the queries before
        // their transaction and the transaction before its database, and all are gone when the
        // session opens the same file.
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        auto exec = [&](const QString& sql) {
            q.SetSQLText(sql);
            q.ExecSQL();
        };
        // Operations 5 and 1 are the two that the documents below refer to: 5 for entries, 1 for
        // exits.
        exec("insert into AFVC0901 (COD_OP, TIPO_OP, CTA_CONTABIL, COD_NATUREZA, ICMS, OFICMSSUBST, OFCSTPIS, "
             "OFCSTCOFINS, OFCSTIPI, COD_TRIB) values (5, '5', '2101', '01102', 18, 0, '50', '50', '49', '00')");
        exec("insert into AFVC0901 (COD_OP, TIPO_OP, CTA_CONTABIL, COD_NATUREZA, ICMS, OFICMSSUBST, OFCSTPIS, "
             "OFCSTCOFINS, OFCSTIPI, COD_TRIB) values (1, '1', '3101', '05102', 12, 0, '01', '01', '50', '00')");
        exec("insert into AFVC1201 (CODIGO, NUMERO_CF) values (1, '7318.15.00')");
        // QString::arg replaces each %1 in the text, so i = 1 gives both the code '00001' and the
        // name 'Fornecedor 00001'.
        for (int i = 1; i <= kFornecedores; ++i)
            exec(QString("insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FCEP, FUF, FJUR_FIS, FCNPJ_CIC, "
                         "FIE, FCTACTB, FFONE1, FBAIRRO) values ('%1', 'F', 'Fornecedor %1', 'Rua %1', 'Campinas', "
                         "'13010-000', 'SP', 'J', '12.345.678/0001-90', '123.456', '2101', '(19) 3333-4444', 'Centro')")
                     .arg(i, 5, 10, QChar('0')));
        // Customer codes start after the suppliers, from 00201 to 00500, so no code belongs to
        // both tables.
        for (int i = 1; i <= kClientes; ++i)
            exec(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, CEP, ESTADO, "
                         "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, INSCRICAO_ESTADUAL, CONTA_CONTABIL, TELEFONE1, BAIRRO) "
                         "values ('%1', 'Cliente %1', 'Av. %1', 'Santos', '11010-100', 'SP', 'F', '123.456.789-09', "
                         "'ISENTO', '1102', '(13) 3222-1111', 'Centro')")
                     .arg(i + kFornecedores, 5, 10, QChar('0')));
        for (int i = 1; i <= kProdutos; ++i)
            exec(QString("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, NCCODIGO, CLASSIFICACAO_FISCAL, AUX2, "
                         "OFCODIGO, OFCODIGOENTRADA, COM_FAB_S_FS, GRUPO) values ('P%1', 'Produto %1', 'UN', '73181500', "
                         "'1', '000', '1', '5', '1', '01')")
                     .arg(i));
        db::Query doc(&banco, &tr), item(&banco, &tr);
        doc.SetSQLText("insert into ACEM1401 (DOCUMENTO, COD_CLI, DATA, ENTRADA_SAIDA, SERIE_DOC, MEMODELO, TOTAL_DOC, "
                       "OPERACAO_DOC, BCI, TOTAL_ICMS, FRETE1_2, LOCAL_DOC, SUBST_TRIB, ICMS_SUBST, MENFEIDNOTA, FRETE) "
                       "values (:D, :P, '2024-03-10', :ES, '1', '55', 1500, :O, 1500, 270, '1', '01', 0, 0, 'CHAVE', 10)");
        // The item values add up to the header: ten items of 150 make its 1500, and ten times 27,
        // which is 18% of 150, make its 270.
        item.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA, SERIE, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, MEITBASEICMS, ICMS_ITEM, MEITVALORICMS, MEITCFOP) values "
                        "(:D, :P, :O, '01', :S, :PR, '2024-03-10', '1', 10, 150, 150, 18, 27, :C)");
        for (int d = 1; d <= kDocumentos; ++d) {
            const bool entrada = d <= kDocumentos / 2;
            // The remainder plus one stays within the partners that exist. Entry 200 gives 200 %
            // 200 + 1 = 1, code 00001; exit 2501 gives 101 + 1 + 200 = 302, code 00302.
            const QString parceiro = QString("%1").arg(entrada ? d % kFornecedores + 1 : d % kClientes + 1 + kFornecedores,
                                                       5, 10, QChar('0'));
            const int operacao = entrada ? 5 : 1;
            doc.ParamByName("D").SetAsInteger(d);
            doc.ParamByName("P").SetAsString(parceiro);
            doc.ParamByName("ES").SetAsString(entrada ? "E" : "S");
            doc.ParamByName("O").SetAsInteger(operacao);
            doc.ExecSQL();
            for (int s = 1; s <= kItens; ++s) {
                item.ParamByName("D").SetAsInteger(d);
                item.ParamByName("P").SetAsString(parceiro);
                item.ParamByName("O").SetAsInteger(operacao);
                item.ParamByName("S").SetAsInteger(s);
                // Each document takes ten products in a row, wrapping after P500: document 1
                // starts at P12, and item 10 of document 49 gives 500 % 500 + 1, which is P1.
                item.ParamByName("PR").SetAsString(QString("P%1").arg((d * kItens + s) % kProdutos + 1));
                item.ParamByName("C").SetAsString(QString::number(operacao));
                item.ExecSQL();
            }
        }
        // Everything above is one transaction, and it must be committed before the session
        // connects, or the export would find no documents.
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    janela = new TfmExportaArquivos();
    janela->Show();
    // The controls are looked up by object name and type, so both must match the window's. The
    // period has to include 2024-03-10, the date of all the documents.
    janela->findChild<ui::DateEdit*>("mdEXPDataINI")->SetDate(QDate(2024, 3, 1));
    janela->findChild<ui::DateEdit*>("mdEXPDataFIN")->SetDate(QDate(2024, 3, 31));
    janela->findChild<QRadioButton*>("rdFaturamento")->setChecked(true);
    // the statements the files are written from, caught as the shared query opens them
    auto antes = dm->quAux.BeforeOpen;
    // The earlier handler is copied into the lambda and still called after the text is noted. The
    // cast holds because the handler sits on quAux, which is a query. Only the text is kept: Base
    // runs it without binding parameters.
    dm->quAux.BeforeOpen = [antes](db::DataSet& ds) {
        sqls << static_cast<db::Query&>(ds).SQLText();
        if (antes)
            antes(ds);
    };
    janela->btnExpTXTClick();
    // With the handler left in place, each timed export would add its statements to the list again
    // and Base would have more and more to run.
    dm->quAux.BeforeOpen = antes;
    pastaBench = pasta;
}

void Janela(benchmark::State& state)
{
    for (auto _ : state)
        janela->btnExpTXTClick();
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        // Numbering restarts in each iteration, so the files base1.EXP onwards are overwritten
        // instead of piling up.
        int n = 0;
        for (const QString& sql : sqls) {
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText(sql);
            q.Open();
            // A file's content is gathered whole in memory and written once; a statement without
            // rows leaves an empty file.
            QByteArray dados;
            for (; !q.Eof(); q.Next()) {
                QStringList campos;
                for (int i = 0; i < q.FieldCount(); ++i)
                    campos << q.Fields(i).AsString();
                dados += Para1252(campos.join(',')) + "\r\n";
            }
            QFile f(QDir(pastaBench).filePath(QString("base%1.EXP").arg(++n)));
            f.open(QIODevice::WriteOnly);
            f.write(dados);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            Prepara(pasta);
            // The printed count lets the reader confirm that five statements were caught, which
            // the comparison rests on.
            std::printf("%d statements caught\n", int(sqls.size()));
        },
        {{"Janela/gerar_arquivos", Janela, 3},
         {"Base/cinco_selects", Base, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("gerar_arquivos/base", relatorio.Razao("Janela/", "Base/"), 2);
        },
        [] {
            // The window is deleted first, while the data module whose queries it uses still
            // exists.
            delete janela;
            dm.reset();
        });
}
