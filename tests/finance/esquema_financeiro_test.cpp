// A new database holds the columns the finance rules read and write, with the widths they need.
#include "BancoFinanceiro.h"
#include <QString>

namespace {

class EsquemaFinanceiro : public BancoFinanceiro {
public:
    // The column's character length, or its type code when it is not a text; -1 when missing.
    int Largura(const QString& tabela, const QString& coluna)
    {
        const QVariant v = Valor("select iif(f.rdb$field_type = 37, f.rdb$character_length, f.rdb$field_type) from "
                                 "rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                 "where rf.rdb$relation_name = '" + tabela + "' and rf.rdb$field_name = '" + coluna + "'");
        return v.isNull() ? -1 : v.toInt();
    }
};

TEST_F(EsquemaFinanceiro, ColunasDoFinanceiroComSuasLarguras)
{
    struct Caso {
        const char* tabela;
        const char* coluna;
        int largura;   // characters; 27 double, 8 integer
    };
    const Caso casos[] = {
        {"ACRC5001", "CODIGO_VENDEDOR", 6}, {"ACRC5001", "OBSERVACAO", 20}, {"ACRC5001", "HISTORICO", 1},
        {"ACRC5001", "PEDIDO", 20},         {"ACRC5001", "OBS10", 80},      {"ACRC5001", "BONIFICACAO", 27},
        {"ACRC5001", "NUMERO_DO_BANCO", 10}, {"ACRC5001", "OFCODIGO", 8},
        {"ACXM9201", "CODIGO_BANCO", 6},    {"ACXM9201", "NUMERO_DOCUMENTO", 8}, {"ACXM9201", "HISTORICO", 78},
        {"ACXM9201", "RECEITA_SN", 1},      {"ACXM9201", "LANCAMENTO", 60},
        {"ACXC9001", "CONTA_CONTABIL", 14}, {"ACXC9001", "SENHA", 6},        {"ACXC9001", "ULTIMO_CHEQUE", 27},
        {"ACXC9301", "LIVRO", 8},           {"ACXC9301", "PAGINA", 8},
        {"ARQCHE01", "CONTA_CORRENTE", 18}, {"ARQCHE01", "NOMEDESTINO", 50}, {"ARQCHE01", "AUX2", 27},
        // the vehicle's plate and model as the table's creator makes them (the finance rules only read them)
        {"AUGC19CC", "CCRATEIOPERCENTUAL", 27}, {"AUGC20EV", "EVPLACA", 10}, {"AUGC20EV", "EVMODELO", 50},
        {"AUGC0901", "NUMERO_CONTA_CORRENTE", 10}, {"ACRC50CREN", "VECODIGO", 20}, {"AVEC8501", "VALOR_TOTAL", 27},
        // the bank record's columns its window edits
        {"AUGC0901", "NOME_AGENCIA", 20}, {"AUGC0901", "CIDADE_CNV", 22}, {"AUGC0901", "TELEFONE2", 13},
        {"AUGC0901", "VALOR_LIMITE_CREDITO", 27}, {"AUGC0901", "CONTA_CNAB", 13}, {"AUGC0901", "CGC_CNAB", 18},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Largura(c.tabela, c.coluna), c.largura) << c.tabela << "." << c.coluna;
    EXPECT_EQ(Valor("select count(*) from rdb$indices where rdb$index_name = 'ACXM9201CONTROLEDESCX' and "
                    "rdb$index_type = 1").toInt(),
              1);
}

} // namespace
